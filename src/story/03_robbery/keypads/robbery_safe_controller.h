#pragma once

#include "location/puzzles/safe.h"

namespace story::robbery {

using namespace location;

/// The wall safe in the back room, with a keypad of its own.
class RobberySafeController : public Behaviour {
 public:
  static void Describe(Type<RobberySafeController>& type);

  /// Ignored once four digits are in.
  void OnNumberClick(std::string number);
  /// Takes back the last digit.
  void OnClearClick();
  void OnEnterClick();
  void OnRestartClicked();
  /// Clears what is typed, and presses the scene's keys one after another: the code, then enter.
  void OnSkipClicked();

  bool IsOpened() const { return isOpened; }

  static constexpr std::string_view CORRECT_VAL = "8065";

  /// When the right code opens it.
  Event<> OnSafeOpened;
  /// OK pressed on anything but the code, while the safe is shut.
  Event<> OnWrongCode;

 private:
  static constexpr float kReplayStartSeconds = 0.15f, kReplayPressSeconds = 0.2f, kReplayGapSeconds = 0.5f;

  void OnFirstFrame() override { UpdateDisplay(); }

  void UpdateDisplay();
  void OpenSafe();
  void ShowOpened(bool opened);
  void PlayKey() const { SoundManager::PlaySound(buttonSoundInfo); }
  Routine Replay();

  Ref<Label> displayText;
  Ref<Node> openedSafe, closedSafe;
  Ref<SpriteRenderer> openedSR, closedSR;
  std::vector<Ref<InputButton>> animatedInputButtons;
  std::vector<Ref<Collider>> buttonColliders;
  SoundInfo safeOpenSoundInfo, buttonSoundInfo, wrongSoundInfo;

  std::string currentVal;
  bool isOpened = false;
};

}  // namespace story::robbery
