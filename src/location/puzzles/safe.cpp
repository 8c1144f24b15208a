/*
 * Runs a safe with number wheels, and the keys of a keypad. A tapped wheel steps its number and
 * sends its index to the safe, which compares all wheels with the password and reports a match.
 * SetUp has to come first, from a script or from the first frame, since it gives the wheels their
 * indices, wrong starting numbers and listener. The keypad key stands apart from this and only
 * passes a press on to its action.
 */
#include "location/puzzles/safe.h"

namespace location {

void ItemSafeNumBtn::Describe(Type<ItemSafeNumBtn>& type) {
  type.Base<ItemInter>().Field("numText", &ItemSafeNumBtn::numText);
  type.Field("MaxIndexValue", &ItemSafeNumBtn::maxIndexValue);
  type.Check([](ItemSafeNumBtn& self) { Require(self.MaxIndexValue() >= 1, "a wheel needs at least two numbers"); });
}
REGISTER_COMPONENT(ItemSafeNumBtn);

void ItemSafeNumBtn::Setup(int ind, int initValue) {
  index = ind;
  CurrentNumber = initValue;
  UpdateState();
}

void ItemSafeNumBtn::UpdateState() {
  if (numText) numText->SetText(std::to_string(CurrentNumber));
}

// Wraps at the top: with a maximum of 9, 8 becomes 9 and 9 becomes 0.
void ItemSafeNumBtn::ChangeNumber() { CurrentNumber = CurrentNumber < MaxIndexValue() ? CurrentNumber + 1 : 0; }

void ItemSafeNumBtn::clicked() {
  SoundManager::PlayItemClickedSound();
  // The number has to change before the event, because the safe reads CurrentNumber while it
  // handles it.
  ChangeNumber();
  UpdateState();
  clickedEvent.Invoke(index);
}

void ItemSafeBase::Describe(Type<ItemSafeBase>& type) {
  using Self = ItemSafeBase;
  type.Required("btns", &Self::btns).Field("password", &Self::password).Field("OnSafeUnlocked", &Self::OnSafeUnlocked);
  type.Field("doorOpened", &Self::doorOpened).Field("doorClosed", &Self::doorClosed);
  type.Handler("EnableButtonsInteraction", &Self::EnableButtonsInteraction).Handler("OpenSafe", &Self::OpenSafe);
  type.Handler("SolveCodeAnimating", &Self::SolveCodeAnimating).Bool("IsPasswordMatched", &Self::IsPasswordMatched);
  type.Check([](Self& self) {
    // A scene may leave the password out and let a script call SetUp.
    if (!self.password.empty()) self.CheckCode(self.password);
  });
}
REGISTER_COMPONENT(ItemSafeBase);

void ItemSafeBase::CheckCode(const std::vector<int>& code) const {
  Require(code.size() == btns.size(), "the code needs one digit for each wheel");
  for (size_t i = 0; i < code.size(); ++i) {
    const int highest = btns.at(i)->MaxIndexValue();
    // With a single number there would be no wrong one to start from.
    Require(highest >= 1, "a wheel needs at least two numbers");
    Require(code.at(i) >= 0 && code.at(i) <= highest, fmt::format("wheel {} never shows {}", i, code.at(i)));
  }
}

void ItemSafeBase::OnFirstFrame() {
  // A code that a script gave before the first frame is not replaced, nor are its wheels drawn
  // again.
  if (!isSetUp && !password.empty()) SetUp(password);
}

void ItemSafeBase::SetUp(std::vector<int> pass) {
  // Checked before anything is stored, so a refused code leaves the old password and the wheels as
  // they were.
  CheckCode(pass);
  password = std::move(pass);
  isSetUp = true;
  for (int i = 0; const auto& btn : btns) {
    btn->Setup(i, GetInitialValue(i, *btn));
    // SetUp may be called again with a new code; without the removal, one tap would then be
    // handled twice.
    btn->clickedEvent.Remove(this);
    btn->clickedEvent.Add(this, &ItemSafeBase::OnBtnClicked);
    Log::Info("Initialized: {}", btn->index);
    ++i;
  }
}

int ItemSafeBase::GetInitialValue(int index, const ItemSafeNumBtn& btn) const {
  // One draw among all numbers but the right one.
  const int drawn = Random::Range(0, btn.MaxIndexValue());
  // For digit 4 on a wheel up to 9, draws of 0 to 3 stay and 4 to 8 become 5 to 9, so 4 never
  // comes up.
  return drawn < password.at(index) ? drawn : drawn + 1;
}

void ItemSafeBase::OnBtnClicked(int ind) {
  Log::Info("Ind: {}", ind);
  // Sent at each tap that completes the code, so again after a full turn of a wheel unless a
  // listener has locked them.
  if (IsPasswordMatched()) OnSafeUnlocked.Invoke();
}

bool ItemSafeBase::IsPasswordMatched() const {
  for (size_t i = 0; i < password.size(); ++i) {
    if (btns.at(i)->CurrentNumber != password.at(i)) return false;
  }
  return true;
}

void ItemSafeBase::EnableButtonsInteraction(bool enable) {
  for (const auto& btn : btns) btn->EnableInteraction(enable);
}

void ItemSafeBase::OpenSafe(bool open) {
  if (doorOpened) doorOpened->SetActive(open);
  if (doorClosed) doorClosed->SetActive(!open);
}

Routine ItemSafeBase::SolveCodeAnimating() {
  // A digit that its wheel cannot show would keep the loop below tapping forever.
  CheckCode(password);
  for (size_t i = 0; i < btns.size(); ++i) {
    // From 8 to 1 on a wheel up to 9 takes three taps: 9, 0, 1. They are real taps, so the last
    // one needed also reports the unlocking; if the wheels already match, nothing is tapped or
    // reported.
    while (btns.at(i)->CurrentNumber != password.at(i)) {
      btns.at(i)->clicked();
      co_await Seconds(0.18);
    }
    co_await Seconds(0.4);
  }
}

void InputButton::Describe(Type<InputButton>& type) {
  type.Needs<Collider>().Field("pressedState", &InputButton::pressedState);
  type.Field("onClickAction", &InputButton::onClickAction).Shorthand("onClickAction");
  type.AfterLoad(&InputButton::FinishLoading);
}
REGISTER_COMPONENT(InputButton);

void InputButton::FinishLoading() {
  RequireFingerSized(*node->Get<Collider>());
  if (!pressedState) return;
  // A drawing hides the pressed look by its object, and the key shows it by its renderer.
  if (pressedState->node != node) pressedState->node->SetActive(true);
  pressedState->SetEnabled(false);
}

void InputButton::OnMouseDown() {
  if (pressedState) pressedState->SetEnabled(true);
}

void InputButton::OnMouseUp() {
  if (pressedState) pressedState->SetEnabled(false);
  // The pressed look is gone before the action runs, so an action that hides the keypad does not
  // leave the key looking held.
  onClickAction.Invoke({});
}

}  // namespace location
