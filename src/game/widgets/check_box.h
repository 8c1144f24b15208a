#pragma once

#include "game/game_base.h"

namespace game {

/// Shows one of two pictures. It keeps no state: after a tap its owner says which. Wire a button to `clicked`.
class CheckBox : public Behaviour {
 public:
  /// Answers with the new state.
  using CheckBoxClickedDelegate = Predicate;

  static void Describe(Type<CheckBox>& type);

  void setState(bool isOn) { updateState(isOn); }
  void setCallback(CheckBoxClickedDelegate callback) { checkBoxClickedCallback = std::move(callback); }
  void clicked();

  /// By default the first on or below its object.
  Ref<Image> image;
  Sprite stateON, stateOFF;

 private:
  void updateState(bool isOn) { image->sprite = isOn ? stateON : stateOFF; }

  CheckBoxClickedDelegate checkBoxClickedCallback;
};

}  // namespace game
