#pragma once

#include "location/gestures/click_catcher.h"
#include "location/mini_game/mini_game.h"
#include "story/04_mystery_begins/call_controller.h"

namespace story::mystery_begins {

using namespace location;

/// The keypad of Phil's telephone. The right number, the Sheriff's in the phonebook, rings him up.
class Phone : public Behaviour {
 public:
  static void Describe(Type<Phone>& type);

  /// A key's value: a digit, or a sign that may only open or close a number.
  void OnNumberClick(std::string number);
  void OnRestartClicked();
  void OnSkipClicked();
  void ClearCurNumber();

  /// The Sheriff's number as the phonebook shows it now, in the language of the moment.
  std::string CorrectNumber() const;
  const std::string& TypedNumber() const { return curPhoneNum; }
  bool CanType() const { return canType; }

 private:
  static constexpr float kSkipTypeSeconds = 0.3f;
  static constexpr int kSheriffsEntry = 1;

  void OnCreated() override;
  void Type(const std::string& character);
  Routine CheckNumber();
  Routine Dialing();
  Routine TypeRightNumber();
  void Connect();

  Ref<MiniGame> _minigame;
  Ref<Node> _minigameBlocker;
  Ref<CallController> callController;
  Ref<Node> zoomedState;
  Ref<ClickCatcher> ClosingBG;
  Ref<Node> minigameUI;
  Ref<TextData_MysteryBegins> textData;
  Ref<Label> label;
  SoundInfo dialingSoundInfo;
  SoundInfo wrongNumberSoundInfo;
  std::vector<SoundInfo> numbersSoundInfos;
  SoundInfo signTypeSoundInfo;

  /// Read afresh wherever it is needed, since the language may change while the phone waits.
  std::string CORRECT_NUM;
  std::string curPhoneNum;
  bool canType = true;
  AudioHandle dialingAudio;
};

}  // namespace story::mystery_begins
