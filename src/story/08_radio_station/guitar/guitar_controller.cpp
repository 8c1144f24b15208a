/*
 * Runs the guitar tuning game. A tap on a selector chooses a string, while a swipe goes to its
 * TunerControl, which changes the pitch, plays the note and reports back through Instance.
 * Choosing a string or changing the pitch leads to SetInfo, which refreshes the display and then
 * tests all strings for the win. Winning and skipping share one ending.
 */
#include "story/08_radio_station/guitar/guitar_controller.h"

namespace story::radio_station {

Ref<GuitarController> GuitarController::Instance;

void TunerData::Describe(Type<TunerData>& type) {
  using Self = TunerData;
  type.Required("name", &Self::name).Required("selector", &Self::selector);
  type.Required("swipeable", &Self::swipeable).Required("controller", &Self::controller);
  type.Required("spriteNormal", &Self::spriteNormal).Required("spriteRotated", &Self::spriteRotated);
  type.Required("colorIndicator", &Self::colorIndicator);
}

void GuitarController::Describe(Type<GuitarController>& type) {
  using Self = GuitarController;
  type.Required("_minigame", &Self::_minigame).Required("_tuners", &Self::_tuners);
  type.Required("_selectedStringName", &Self::_selectedStringName).Required("_arrow", &Self::_arrow);
  type.Required("_greenCircle", &Self::_greenCircle).Required("_redCircle", &Self::_redCircle);
  type.Field("OnNoStringChosen", &Self::OnNoStringChosen);
}
REGISTER_COMPONENT(GuitarController);

void GuitarController::OnFirstFrame() {
  // A second controller removes its node and subscribes to nothing, so the pegs keep reporting to
  // the first.
  if (Instance && Instance != Ref(this)) {
    node->Destroy();
    return;
  }
  Instance = this;
  for (int i = 0; i < std::ssize(_tuners); ++i) {
    const TunerData& tuner = _tuners[i];
    // The index is captured by value because the loop variable is gone when the tap comes.
    tuner.selector->OnActionFinishedCallback.Add(this, [this, i] { Select(i); });
    tuner.swipeable->OnSwiped.Add(tuner.controller.Get(), &TunerControl::OnSwipe);
  }
  _minigame->UI()->OnSkipClicked.Add(this, &GuitarController::Skip);
}

void GuitarController::Select(int index) {
  _selectedIndex = index;
  for (int i = 0; i < std::ssize(_tuners); ++i) _tuners[i].selector->EnableInteraction(i != index);
  SetInfo(_tuners.at(index));
}

void GuitarController::SetInfo(const TunerData& data) {
  _selectedStringName->node->SetActive(true);
  _selectedStringName->SetText(data.name);
  const float pitch = data.controller->Pitch();
  const Vec3 angles = _arrow->LocalAngles();
  // Only z is turned. A pitch of 0.9 gives 0.1 / -0.4 * 180 + 90 = 45 degrees.
  _arrow->SetLocalAngles({WrapAngle(angles.x), WrapAngle(angles.y), MapValueToAngle(pitch)});
  data.colorIndicator->sprite = IsInTune(pitch) ? _greenCircle : _redCircle;
  CheckForWin();
}

void GuitarController::UpdateInfoForSelectedTuner(bool swiped) {
  // The flag is exchanged only after the index test, so a swipe with a string chosen does not use
  // up the one hint.
  if (_selectedIndex < 0 && !std::exchange(toldToChoose, true)) OnNoStringChosen.Invoke();
  // A step that was stopped by the pitch limit must not flip the peg's pose.
  if (_selectedIndex < 0 || !swiped) return;
  const TunerData& selected = _tuners.at(_selectedIndex);
  const bool wasNormal = selected.spriteNormal->node->IsActive();
  selected.spriteNormal->node->SetActive(!wasNormal);
  selected.spriteRotated->node->SetActive(wasNormal);
  SetInfo(selected);
}

void GuitarController::CheckForWin() {
  if (std::ranges::all_of(_tuners, [](const TunerData& tuner) { return IsInTune(tuner.controller->Pitch()); })) Skip();
}

void GuitarController::Skip() {
  // The last string in tune and a paid skip would both end the game.
  if (std::exchange(isWon, true)) return;
  _selectedStringName->node->SetActive(false);
  for (const TunerData& tuner : _tuners) {
    tuner.controller->SetEnabled(false);
    tuner.swipeable->EnableInteraction(false);
  }
  _minigame->PlayMiniGameWinAnimation(Action(), true);
}

}  // namespace story::radio_station
