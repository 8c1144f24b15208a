/*
 * Runs a keypad on which the player dials a number. OnNumberClick filters the keys and Type
 * collects them; at full length CheckNumber dials, then either connects the call or reports a busy
 * line. OnSkipClicked goes round the check and types the right number by itself. Both ways end in
 * Connect, and canType keeps keys out while a number is being checked or filled in.
 */
#include "story/04_mystery_begins/phone.h"

#include "location/mini_game/mini_game_ui.h"
#include "location/screens/ways_out.h"

namespace story::mystery_begins {
namespace {

constexpr int kDialingSteps = 13;
constexpr float kDialingStepSeconds = 0.2f;
constexpr float kBusySeconds = 1;
constexpr float kPauseBeforeDialing = 0.5f;

std::optional<int> DigitOf(const std::string& key) {
  // "7" gives 7, while "#" and "12" give nothing. The cast is needed because isdigit is undefined
  // for negative char values.
  if (key.size() != 1 || !std::isdigit(static_cast<unsigned char>(key.front()))) return std::nullopt;
  return key.front() - '0';
}

}  // namespace

void Phone::Describe(engine::Type<Phone>& type) {
  using Self = Phone;
  type.Required("_minigame", &Self::_minigame).Required("_minigameBlocker", &Self::_minigameBlocker);
  type.Required("callController", &Self::callController).Required("zoomedState", &Self::zoomedState);
  type.Required("ClosingBG", &Self::ClosingBG).Required("minigameUI", &Self::minigameUI);
  type.Required("textData", &Self::textData).Required("label", &Self::label);
  type.Field("dialingSoundInfo", &Self::dialingSoundInfo).Field("wrongNumberSoundInfo", &Self::wrongNumberSoundInfo);
  type.Required("numbersSoundInfos", &Self::numbersSoundInfos).Field("signTypeSoundInfo", &Self::signTypeSoundInfo);
  type.Handler("OnNumberClick", &Self::OnNumberClick).Handler("OnRestartClicked", &Self::OnRestartClicked);
  type.Handler("OnSkipClicked", &Self::OnSkipClicked).Handler("ClearCurNumber", &Self::ClearCurNumber);
  // The sounds are indexed by the digit itself, 0 to 9, so exactly ten are needed.
  type.Check([](Self& self) { Require(self.numbersSoundInfos.size() == 10, "each digit needs its sound"); });
}
REGISTER_COMPONENT(Phone);

void Phone::OnCreated() {
  CORRECT_NUM = CorrectNumber();
  ClearCurNumber();
}

std::string Phone::CorrectNumber() const {
  return LocationTextExtensions::Value(textData->thirdPageEntryNumbers.at(kSheriffsEntry).LocalizedText);
}

void Phone::ClearCurNumber() {
  curPhoneNum.clear();
  label->SetText(std::string_view(curPhoneNum));
}

void Phone::OnNumberClick(std::string number) {
  if (!canType) return;
  // Read again at each press, so the length compared below follows the text as it now stands.
  CORRECT_NUM = CorrectNumber();
  if (const auto digit = DigitOf(number)) {
    SoundManager::PlaySound(numbersSoundInfos.at(*digit));
    return Type(number);
  }
  // The sound plays even when the sign is then refused. For a number of 8 characters, a sign is
  // accepted with 0 or 7 already typed.
  SoundManager::PlaySound(signTypeSoundInfo);
  // A sign may only open a number, or close it.
  if (curPhoneNum.empty() || curPhoneNum.size() + 1 == CORRECT_NUM.size()) Type(number);
}

void Phone::Type(const std::string& character) {
  curPhoneNum += character;
  label->SetText(std::string_view(curPhoneNum));
  // The length alone starts the check, so a wrong number is dialled just like the right one.
  if (curPhoneNum.size() < CORRECT_NUM.size()) return;
  canType = false;
  StartRoutine(CheckNumber());
}

Routine Phone::CheckNumber() {
  _minigame->EnableMiniGameInteraction(false);
  _minigame->UI()->EnableInteraction(false);
  _minigameBlocker->SetActive(true);
  // Left halfway, the keys would stay blocked: the player stays until the line has answered.
  const WaysOutHold hold(*node);
  co_await Seconds(kPauseBeforeDialing);
  co_await Dialing();

  // Dialing has overwritten only the label, so the typed number is still whole for this
  // comparison. A wrong one keeps the player for about 4.1 seconds: 0.5 of pause, 2.6 of dialling
  // and 1 of the busy text.
  if (curPhoneNum == CorrectNumber()) {
    zoomedState->SetActive(false);
    minigameUI->SetActive(false);
    Connect();
  } else {
    SoundManager::PlaySound(wrongNumberSoundInfo);
    label->SetText(textData->phoneMinigameNumberBusy.LocalizedText);
    co_await Seconds(kBusySeconds);
    _minigameBlocker->SetActive(false);
  }
  ClearCurNumber();
  canType = true;
  _minigame->UI()->EnableInteraction(true);
  _minigame->EnableMiniGameInteraction(true);
}

Routine Phone::Dialing() {
  dialingAudio = SoundManager::PlaySound(dialingSoundInfo);
  for (int step = 0; step < kDialingSteps; ++step) {
    // The dots run 0, 1, 2, 3 and start over. The thirteenth step has none, so dialling ends on an
    // empty label.
    label->SetText(std::string_view(std::string(step % 4, '.')));
    co_await Seconds(kDialingStepSeconds);
  }
  dialingAudio.Stop();
}

void Phone::OnRestartClicked() {
  // Routines go first, or a check still under way could resume after the reset and judge an empty
  // number.
  StopAllRoutines();
  dialingAudio.Stop();
  ClearCurNumber();
  canType = true;
  // A check cut short would leave the keys blocked.
  _minigameBlocker->SetActive(false);
  _minigame->UI()->EnableInteraction(true);
  _minigame->EnableMiniGameInteraction(true);
}

void Phone::OnSkipClicked() {
  StopAllRoutines();
  // A routine stopped during Dialing never reaches the line that silences its own sound.
  dialingAudio.Stop();
  StartRoutine(TypeRightNumber());
}

Routine Phone::TypeRightNumber() {
  ClosingBG->EnableInteraction(false);
  _minigame->EnableMiniGameInteraction(false);
  ClearCurNumber();
  CORRECT_NUM = CorrectNumber();
  // The number is set whole at once, and the loop below only reveals it: for "123" the label shows
  // "1", "12" and "123".
  curPhoneNum = CORRECT_NUM;
  canType = false;
  zoomedState->SetActive(true);
  for (size_t shown = 1; shown <= curPhoneNum.size(); ++shown) {
    label->SetText(std::string_view(curPhoneNum).substr(0, shown));
    co_await Seconds(kSkipTypeSeconds);
  }
  co_await Dialing();
  zoomedState->SetActive(false);
  _minigame->EnableMiniGameInteraction(true);
  Connect();
}

// The Sheriff's phone ringing is the keypad's win, whether the number was typed or bought; the call holds the way out
// from here until it ends.
void Phone::Connect() {
  // The call starts first, so its hold on the ways out is in place before the mini-game completes.
  callController->StartCall();
  _minigame->CompleteMiniGame();
}

}  // namespace story::mystery_begins
