/*
 * Works a pocket calculator whose display label also holds the number being typed. Digits and the
 * point edit that text, an operator parses it into _storedValue and waits as _pendingOperator, and
 * equals or the next operator works out the pair. _shouldResetDisplay marks a shown number that
 * the next digit replaces. An error blocks all keys but clear. Skip presses the scene's buttons
 * from a routine.
 */
#include "story/03_robbery/keypads/calculator.h"

#include <charconv>
#include <cmath>

#include "location/finding/findable.h"

namespace story::robbery {

void Calculator::Describe(Type<Calculator>& type) {
  using Self = Calculator;
  type.Required("_minigame", &Self::_minigame).Required("displayText", &Self::displayText);
  type.Required("errorFindable", &Self::errorFindable).Required("animatedInputButtons", &Self::animatedInputButtons);
  type.Required("buttonColliders", &Self::buttonColliders);
  type.Field("errorSoundInfo", &Self::errorSoundInfo).Field("buttonSoundInfo", &Self::buttonSoundInfo);

  type.Handler("EnableCalculator", &Self::EnableCalculator).Handler("OnNumberButton", &Self::OnNumberButton);
  type.Handler("OnPointButton", &Self::OnPointButton).Handler("OnOperatorButton", &Self::OnOperatorButton);
  type.Handler("OnEqualsButton", &Self::OnEqualsButton).Handler("OnClearButton", &Self::OnClearButton);
  type.Handler("OnSkipClicked", &Self::OnSkipClicked);
  type.Bool("IsOn", &Self::IsOn).Bool("HasError", &Self::HasError);
}
REGISTER_COMPONENT(Calculator);

std::optional<double> Calculator::ParseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  // from_chars ignores the locale. The check on stop turns down trailing text, so "5." gives 5 but
  // "5x" gives nothing.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string Calculator::FormatNumber(double value) {
  // Fifteen digits hide the noise of binary fractions, as 0.1 + 0.2; adding zero turns -0 into 0.
  return fmt::format("{:.15g}", value + 0.0);
}

void Calculator::EnableCalculator() {
  // Has to come before the clear, which returns at once while the calculator is off.
  _isOn = true;
  OnClearButton();
}

void Calculator::OnClearButton() {
  if (!_isOn) return;
  SetDisplay("0");
  _pendingOperator.clear();
  _storedValue = 0;
  _shouldResetDisplay = false;
  _hasError = false;
  ShowError(false);
  PlayKey();
}

void Calculator::OnNumberButton(std::string number) {
  if (!TakesKeys()) return;
  // A lone 0 is replaced, so 0 then 5 shows 5, while "0." is kept and grows to 0.5.
  if (_shouldResetDisplay || Display() == "0") {
    SetDisplay("");
    _shouldResetDisplay = false;
  }
  SetDisplay(Display() + number);
  PlayKey();
}

void Calculator::OnPointButton() {
  if (!TakesKeys()) return;
  if (_shouldResetDisplay || Display().empty()) {
    SetDisplay("0");
    _shouldResetDisplay = false;
  }
  if (Display().find('.') == std::string::npos) SetDisplay(Display() + ".");
  PlayKey();
}

void Calculator::OnOperatorButton(std::string op) {
  if (!TakesKeys()) return;
  // The root works on the display alone and leaves the pending sum in place: 9, +, 16, V and =
  // give 13.
  if (op == "V") {
    const auto value = ParseNumber(Display());
    if (!value) return;
    if (*value < 0) return RaiseError();
    SetDisplay(FormatNumber(std::sqrt(*value)));
    _shouldResetDisplay = true;
    PlayKey();
    return;
  }
  // A second operator straight after the first replaces it: 5, +, *, 3 and = give 15.
  if (_shouldResetDisplay && !_pendingOperator.empty()) {
    _pendingOperator = op;
    return;
  }
  if (const auto value = ParseNumber(Display())) {
    if (_pendingOperator.empty()) {
      _storedValue = *value;
    } else {
      // Chains run left to right without precedence: 2, +, 3, * shows 5, and 4 with = then gives
      // 20.
      if (!Calculate(_storedValue, *value, _pendingOperator)) return;
      // Read back from the display, so the chain goes on with the rounded value.
      _storedValue = ParseNumber(Display()).value_or(_storedValue);
    }
  }
  _pendingOperator = op;
  _shouldResetDisplay = true;
  PlayKey();
}

void Calculator::OnEqualsButton() {
  if (!TakesKeys() || _pendingOperator.empty()) return;
  if (const auto value = ParseNumber(Display())) Calculate(_storedValue, *value, _pendingOperator);
  _pendingOperator.clear();
  _shouldResetDisplay = true;
  PlayKey();
}

bool Calculator::Calculate(double a, double b, const std::string& op) {
  if (op == "/" && b == 0) {
    RaiseError();
    return false;
  }
  // An operator that matches none of the four leaves b as the result.
  double result = b;
  if (op == "+") result = a + b;
  if (op == "-") result = a - b;
  if (op == "*") result = a * b;
  if (op == "/") result = a / b;
  SetDisplay(FormatNumber(result));
  return true;
}

void Calculator::RaiseError() {
  _hasError = true;
  SetDisplay("");
  ShowError(true);
  SoundManager::PlaySound(errorSoundInfo);
}

void Calculator::ShowError(bool show) {
  // Once the error has been found as a hidden object, its node is left as it is, whether an error
  // is raised or cleared.
  if (errorFindable->findable && errorFindable->findable->IsCurrentlyFound()) return;
  errorFindable->node->SetActive(show);
  if (errorFindable->IsInitialized) errorFindable->EnableInteraction(show);
}

void Calculator::OnSkipClicked() {
  _minigame->EnableMiniGameInteraction(false);
  _isOn = true;
  for (const auto& key : buttonColliders) key->SetEnabled(false);
  OnClearButton();
  // Ends a replay still running, so that two never press keys at once.
  StopAllRoutines();
  StartRoutine(Replay());
}

Routine Calculator::Replay() {
  co_await Seconds(kReplayStartSeconds);
  for (const auto& button : animatedInputButtons) {
    button->OnMouseDown();
    co_await Seconds(kReplayPressSeconds);
    button->OnMouseUp();
    co_await Seconds(kReplayGapSeconds);
  }
  _minigame->EnableMiniGameInteraction(true);
}

}  // namespace story::robbery
