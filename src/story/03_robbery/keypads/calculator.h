#pragma once

#include "location/items/item_def_click.h"
#include "location/mini_game/mini_game.h"
#include "location/puzzles/safe.h"

namespace story::robbery {

using namespace location;

/// Wilkins's pocket calculator: four functions and a square root, and an error display that is a hidden object.
/// Numbers are read and written with a decimal point, whatever the language of the machine.
class Calculator : public Behaviour {
 public:
  static void Describe(Type<Calculator>& type);

  void EnableCalculator();
  void OnNumberButton(std::string number);
  void OnPointButton();
  /// "+", "-", "*", "/", or "V" for the square root, which acts at once.
  void OnOperatorButton(std::string op);
  void OnEqualsButton();
  /// The only way out of an error.
  void OnClearButton();
  /// Presses the scene's keys one after another, which ends in an error.
  void OnSkipClicked();

  bool IsOn() const { return _isOn; }
  bool HasError() const { return _hasError; }

  /// In the calculator's own form: "0.5", "-3", "2.23606797749979". Nothing for text that is not a whole number.
  static std::optional<double> ParseNumber(std::string_view text);
  static std::string FormatNumber(double value);

 private:
  static constexpr float kReplayStartSeconds = 0.15f, kReplayPressSeconds = 0.2f, kReplayGapSeconds = 0.5f;

  std::string Display() const { return displayText->Text(); }
  void SetDisplay(std::string_view text) { displayText->SetText(text); }
  bool TakesKeys() const { return _isOn && !_hasError; }
  /// False when it ends in an error.
  bool Calculate(double a, double b, const std::string& op);
  void RaiseError();
  void ShowError(bool show);
  void PlayKey() const { SoundManager::PlaySound(buttonSoundInfo); }
  Routine Replay();

  Ref<MiniGame> _minigame;
  Ref<Label> displayText;
  Ref<ItemDefClick> errorFindable;
  std::vector<Ref<InputButton>> animatedInputButtons;
  std::vector<Ref<Collider>> buttonColliders;
  SoundInfo errorSoundInfo, buttonSoundInfo;

  double _storedValue = 0;
  std::string _pendingOperator;
  bool _shouldResetDisplay = false;
  bool _isOn = false;
  bool _hasError = false;
};

}  // namespace story::robbery
