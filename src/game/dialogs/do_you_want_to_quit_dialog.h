#pragma once

#include "game/game_base.h"

namespace game {

/// Asks before a location is left. It is part of the interface, which includes the template `quit_dialog`.
class DoYouWantToQuitDialog : public Behaviour {
 public:
  static void Describe(Type<DoYouWantToQuitDialog>& type);

  /// The answer is true for quitting.
  void Show(Callback<bool> onClosed);
  void YesBtnClicked() { Answer(true); }
  void NoBtnClicked() { Answer(false); }

 private:
  void Answer(bool quit);

  Callback<bool> _onClosed;
};

}  // namespace game
