#pragma once

#include "engine/text/label.h"
#include "location/mini_game/mini_game.h"

namespace story::hermits_house {

using namespace location;

/// Becky's keypad safe. It checks itself once three characters are in; a wrong code switches the keypad off until the
/// scene clears the display and switches it on again. It opens nothing itself.
class HermitsHouseSafeControl : public Behaviour {
 public:
  static void Describe(Type<HermitsHouseSafeControl>& type);

  /// Ignored once the display holds `MAX_CHAR_COUNT` characters.
  void KeyboardButtonClicked(std::string symbol);
  /// Checks the display, trimmed of white space at both ends.
  void SearchBtnClicked();
  void ResetCode();

  std::string Display() const { return _editedText->Text(); }

  static constexpr std::string_view SEARCH_CODE = "862";

  Ref<MiniGame> _minigame;
  Ref<Label> _editedText;
  int MAX_CHAR_COUNT = 8;
  Event<> _OnWrongCode;
  Event<> _OnRightCode;

 private:
  void OnFirstFrame() override;
  void Skip();
};

}  // namespace story::hermits_house
