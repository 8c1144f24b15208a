#pragma once

#include "engine/text/label.h"
#include "location/location_base.h"

namespace story::forensic {

using namespace location;

/// A keypad safe that takes any of a list of codes. It shows the last digits typed, right to left, and tells the scene
/// when a code is right; it opens nothing itself.
class SafeDigital : public Behaviour {
 public:
  using Effect = std::function<Routine()>;

  static void Describe(Type<SafeDigital>& type);

  void OnKeyClicked(std::string keyValue);
  void OnBackspaceClicked();
  /// Checks what was typed, when the safe does not check by itself.
  void ConfirmPassword();

  const std::string& CurrentState() const { return currentState; }
  bool IsProcessing() const { return isProcessing; }
  int MaxValidLength() const { return maxValidLength; }

  /// Replaceable; each returns a routine that the check waits for. Empty, it is skipped.
  const Effect& InvalidPasswordVFX() const { return invalidPasswordVFX; }
  void SetInvalidPasswordVFX(Effect effect) { invalidPasswordVFX = std::move(effect); }
  const Effect& ValidPasswordVFX() const { return validPasswordVFX; }
  void SetValidPasswordVFX(Effect effect) { validPasswordVFX = std::move(effect); }

  /// The keys, hidden while a check runs.
  Ref<Node> keyboard;
  /// Digit 0 shows the last character typed, digit 1 the one before, and so on.
  std::vector<Ref<Label>> screenDigits;
  std::vector<std::string> validValues;
  bool useDefaultInvalidVFX = true;
  bool useDefaultValidVFX = true;
  bool isAutoCheck = true;
  float invalidFXDuration = 1.2f;

  Event<> OnValidNumberDialed;
  Event<> OnInvalidFXStarted;
  Event<> OnInvalidFXFinished;

 private:
  static constexpr int kInvalidLoops = 6;

  void CheckSetUp() const;
  void OnFirstFrame() override;
  void OnEnabled() override;
  void Redraw();
  Routine Check();
  Routine DefaultInvalidFX();
  Routine DefaultValidFX();

  Effect invalidPasswordVFX;
  Effect validPasswordVFX;
  Ref<Node> digitsParent;
  /// The display's own scale, which an effect cut short would otherwise leave it away from.
  Vec3 digitsScale{1};
  std::string currentState;
  bool isProcessing = false;
  int maxValidLength = 0;
};

}  // namespace story::forensic
