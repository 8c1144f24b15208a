/*
 * Builds a code in the label itself, which is the sole store of what was typed. Key presses append
 * to it and start the check at the answer's length, and the check raises one of two events.
 * Skipping writes the answer and plays the win directly, without going through the check.
 */
#include "story/12_hermits_house/hermits_house_safe_control.h"

#include "engine/text/utf8.h"

namespace story::hermits_house {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  // Text of nothing but white space has no first character to keep and gives an empty view.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void HermitsHouseSafeControl::Describe(Type<HermitsHouseSafeControl>& type) {
  using Self = HermitsHouseSafeControl;
  type.Required("_minigame", &Self::_minigame).Required("_editedText", &Self::_editedText);
  type.Field("MAX_CHAR_COUNT", &Self::MAX_CHAR_COUNT);
  type.Field("_OnWrongCode", &Self::_OnWrongCode).Field("_OnRightCode", &Self::_OnRightCode);
  type.Handler("KeyboardButtonClicked", &Self::KeyboardButtonClicked);
  type.Handler("SearchBtnClicked", &Self::SearchBtnClicked).Handler("ResetCode", &Self::ResetCode);
}
REGISTER_COMPONENT(HermitsHouseSafeControl);

void HermitsHouseSafeControl::OnFirstFrame() {
  ResetCode();
  _minigame->UI()->OnSkipClicked.Add(this, &HermitsHouseSafeControl::Skip);
}

void HermitsHouseSafeControl::KeyboardButtonClicked(std::string symbol) {
  // Counted in characters, not bytes, and before the new symbol is added.
  if (utf8::Length(Display()) >= MAX_CHAR_COUNT) return;
  _editedText->SetText(Display() + symbol);
  if (utf8::Length(Display()) == utf8::Length(SEARCH_CODE)) SearchBtnClicked();
}

void HermitsHouseSafeControl::SearchBtnClicked() {
  const std::string code{Trimmed(Display())};
  _editedText->SetText(code);
  if (code == SEARCH_CODE) {
    _OnRightCode.Invoke();
    return;
  }
  // The wrong code stays on display; clearing it is left to ResetCode.
  _minigame->EnableMiniGameInteraction(false);
  _OnWrongCode.Invoke();
}

void HermitsHouseSafeControl::ResetCode() { _editedText->SetText(""); }

// The frame has taken the coins and holds the ways out until the win has played.
void HermitsHouseSafeControl::Skip() {
  _minigame->EnableMiniGameInteraction(false);
  _editedText->SetText(SEARCH_CODE);
  _minigame->PlayMiniGameWinAnimation({}, true);
}

}  // namespace story::hermits_house
