/*
 * Collects key values in one string, shows it on the digits and compares it with the accepted
 * codes, either after each key or on confirmation. Check is the single place that judges the
 * string. While it runs, the processing flag turns away keys, backspace and confirmation, and the
 * keyboard node is hidden. A wrong code is cleared and the keys come back; a right one stays on
 * the display with the keys hidden.
 */
#include "story/06_forensic/safe_digital.h"

#include "engine/text/utf8.h"
#include "location/screens/ways_out.h"

namespace story::forensic {

void SafeDigital::Describe(Type<SafeDigital>& type) {
  using Self = SafeDigital;
  type.Required("keyboard", &Self::keyboard).Required("screenDigits", &Self::screenDigits);
  type.Required("validValues", &Self::validValues);
  type.Field("useDefaultInvalidVFX", &Self::useDefaultInvalidVFX)
      .Field("useDefaultValidVFX", &Self::useDefaultValidVFX);
  type.Field("isAutoCheck", &Self::isAutoCheck).Field("invalidFXDuration", &Self::invalidFXDuration);
  type.Field("OnValidNumberDialed", &Self::OnValidNumberDialed).Field("OnInvalidFXStarted", &Self::OnInvalidFXStarted);
  type.Field("OnInvalidFXFinished", &Self::OnInvalidFXFinished);
  type.Handler("OnKeyClicked", &Self::OnKeyClicked).Handler("OnBackspaceClicked", &Self::OnBackspaceClicked);
  type.Handler("ConfirmPassword", &Self::ConfirmPassword).Check(&Self::CheckSetUp);
  type.Bool("IsProcessing", &Self::isProcessing);
}
REGISTER_COMPONENT(SafeDigital);

void SafeDigital::CheckSetUp() const {
  Require(!screenDigits.empty(), "the display needs a digit");
  if (!isAutoCheck) return;
  // A safe that checks each key would take the shorter code and never hear the rest of the longer one.
  for (const auto& code : validValues) {
    for (const auto& other : validValues) {
      // With 12 and 123 both accepted, 12 would open the safe before the 3. The same code listed
      // twice is refused too, as the entries are told apart by address.
      Require(&code == &other || !other.starts_with(code),
              fmt::format("a safe that checks by itself cannot take {} and {}, which begins with it", code, other));
    }
  }
}

void SafeDigital::OnFirstFrame() {
  digitsParent = screenDigits.front()->node->Parent();
  // The scale at rest, which both default effects start from and return to.
  digitsScale = digitsParent->LocalScale();
  maxValidLength = 0;
  // The longest code limits the typing. Without any codes it stays 0, and no key is taken.
  for (const auto& code : validValues) maxValidLength = std::max(maxValidLength, utf8::Length(code));
  Redraw();
  if (useDefaultInvalidVFX) invalidPasswordVFX = [this] { return DefaultInvalidFX(); };
  if (useDefaultValidVFX) validPasswordVFX = [this] { return DefaultValidFX(); };
}

// The flag is still set only if a check was interrupted. The typed string was kept, so the new
// check judges the same input and plays its effect from the start.
void SafeDigital::OnEnabled() {
  // A check cut short by leaving the safe is over only once it has been seen through, or the keys stay hidden for good.
  if (std::exchange(isProcessing, false)) StartRoutine(Check());
}

void SafeDigital::Redraw() {
  const std::u32string typed = utf8::Decode(currentState);
  for (size_t i = 0; i < screenDigits.size(); ++i) {
    std::string digit;
    // Fills from the last character, so the first digit of the list shows the newest one: 123 on
    // four digits gives 3, 2, 1 and an empty one.
    if (i < typed.size()) utf8::Append(digit, typed[typed.size() - 1 - i]);
    screenDigits[i]->SetText(digit);
  }
}

void SafeDigital::OnKeyClicked(std::string keyValue) {
  if (isProcessing || utf8::Length(currentState) >= maxValidLength) return;
  currentState += keyValue;
  Redraw();
  if (isAutoCheck) StartRoutine(Check());
}

void SafeDigital::OnBackspaceClicked() {
  if (isProcessing || currentState.empty()) return;
  // Cuts by characters and not by bytes, so a character of several bytes goes as a whole.
  currentState = utf8::Substring(currentState, 0, utf8::Length(currentState) - 1);
  Redraw();
}

void SafeDigital::ConfirmPassword() {
  // Does nothing on a safe that checks by itself, where each key has started a check already.
  if (!isProcessing && !isAutoCheck) StartRoutine(Check());
}

Routine SafeDigital::Check() {
  // Left during its effect, the safe would keep its keys hidden.
  const WaysOutHold hold(*node);
  isProcessing = true;
  keyboard->SetActive(false);
  if (std::ranges::find(validValues, currentState) != validValues.end()) {
    if (validPasswordVFX) co_await validPasswordVFX();
    OnValidNumberDialed.Invoke();
    isProcessing = false;
    co_return;
  }
  // Too short to be wrong yet: with a longest code of 4, three characters just bring the keys
  // back. On a safe with confirmation the same three count as a wrong code.
  if (isAutoCheck && utf8::Length(currentState) < maxValidLength) {
    keyboard->SetActive(true);
    isProcessing = false;
    co_return;
  }
  OnInvalidFXStarted.Invoke();
  if (invalidPasswordVFX) co_await invalidPasswordVFX();
  OnInvalidFXFinished.Invoke();
  // Cleared after the effect, so the player sees the wrong code while it plays.
  currentState.clear();
  Redraw();
  keyboard->SetActive(true);
  isProcessing = false;
}

Routine SafeDigital::DefaultInvalidFX() {
  // A tween left from an earlier run would fight the new one, and its half-way scale would distort
  // the start.
  tween::Kill(digitsParent);
  digitsParent->SetLocalScale(digitsScale);
  // The duration is split among the loops, so the whole effect lasts invalidFXDuration whatever
  // their number.
  co_await tween::Scale(digitsParent, digitsScale * 0.93f, invalidFXDuration / kInvalidLoops)
      .Ease(Ease::Linear)
      .Loops(kInvalidLoops, LoopType::Yoyo);
}

Routine SafeDigital::DefaultValidFX() {
  tween::Kill(digitsParent);
  digitsParent->SetLocalScale(digitsScale);
  // Swells by a tenth and settles back, 0.3 seconds in all, before Check reports the valid code.
  co_await tween::Scale(digitsParent, digitsScale * 1.1f, 0.2f);
  co_await tween::Scale(digitsParent, digitsScale, 0.1f);
}

}  // namespace story::forensic
