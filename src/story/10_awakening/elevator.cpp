/*
 * The elevator runs each ride as a routine that rolls the floor numbers one floor at a time and
 * brackets it with a started and a finished event. The control beside it listens to these events,
 * to the open and close buttons and to screen switches, and from them decides which door hotspot
 * is active. The current floor index is what both rely on, and it moves on only when a number has
 * finished rolling.
 */
#include "story/10_awakening/elevator.h"

#include "location/screens/ways_out.h"

namespace story::awakening {

void Elevator::Describe(Type<Elevator>& type) {
  using Self = Elevator;
  type.Field("floorsCount", &Self::floorsCount).Required("floorBtns", &Self::floorBtns);
  type.Required("openBtn", &Self::openBtn).Required("closeBtn", &Self::closeBtn);
  type.Required("floorNumbers", &Self::floorNumbers).Required("floorNumYPos", &Self::floorNumYPos);
  type.Required("arrowUp", &Self::arrowUp).Required("arrowDown", &Self::arrowDown);
  type.Field("OnStartedMove", &Self::OnStartedMove).Field("OnFinishedMove", &Self::OnFinishedMove);
  type.Field("OnOpenClicked", &Self::OnOpenClicked).Field("OnCloseClicked", &Self::OnCloseClicked);
  type.Handler("RemoveArrowDown", &Self::RemoveArrowDown).Handler("OnBtnClicked", &Self::OnBtnClicked);
  type.Bool("IsMoving", &Self::IsMoving);
  type.Bool("IsUpstairs", [](const Self& self) { return self._curFloorIndex > 0; });
  type.Check([](Self& self) {
    // Move reads places 0, 1 and 2 by index, and looks up a number for every floor that a button
    // can ask for.
    Require(self.floorNumYPos.size() >= 3, "floorNumYPos needs three places: above, in and below the window");
    Require(!self.floorBtns.empty() && self.floorNumbers.size() >= self.floorBtns.size(),
            "it needs a number for each floor button");
  });
}
REGISTER_COMPONENT(Elevator);

void Elevator::OnFirstFrame() {
  _curFloorIndex = 0;
  arrowUp->SetActive(false);
  arrowDown->SetActive(false);
  for (const Ref<Node>& number : floorNumbers) number->SetActive(false);
  floorNumbers.at(0)->SetActive(true);
  for (int i = 0; i < std::ssize(floorBtns); ++i) {
    // The index is captured by value, so each button keeps its own floor after the loop has gone
    // on.
    floorBtns.at(i)->OnClicked.Add(this, [this, i] { OnBtnClicked(i); });
  }
  closeBtn->OnClicked.Add(this, &Elevator::CloseClick);
  openBtn->OnClicked.Add(this, &Elevator::OpenClick);
}

void Elevator::OnDisabled() {
  // Its ride stops with it: the cabin is not left counting as on the move, with its buttons gone.
  if (!std::exchange(_isAnimating, false)) return;
  ShowButtons(true);
}

void Elevator::OnBtnClicked(int floorIndex) {
  // The floor buttons stay in place during a ride, so presses are turned away here; a press for
  // the current floor would otherwise roll past it and never meet its end.
  if (floorIndex == _curFloorIndex || _isAnimating) return;
  StartRoutine(Move(floorIndex));
}

void Elevator::ShowButtons(bool show) {
  // Also run as the location is released, when the buttons may have gone first.
  for (const Ref<ClickCatcher>& button : {openBtn, closeBtn}) {
    if (button) button->node->SetActive(show);
  }
}

Routine Elevator::Move(int floorIndex) {
  // Listeners run before the moving flag is set, so IsMoving still tells them false.
  OnStartedMove.Invoke(floorIndex);
  ShowButtons(false);
  const int sign = floorIndex > _curFloorIndex ? 1 : -1;
  const Ref<Node> arrow = sign > 0 ? arrowUp : arrowDown;
  arrow->SetActive(true);
  _isAnimating = true;
  const WaysOutHold hold(*node);
  const float inWindow = floorNumYPos.at(1);
  while (true) {
    const Ref<Node> leaving = floorNumbers.at(_curFloorIndex);
    leaving->SetActive(true);
    // Going up, the sign is 1: the old number leaves for place 0 and the new one comes from place
    // 2. Going down swaps the two places.
    tween::LocalMoveY(leaving, floorNumYPos.at(1 - sign), kFloorSeconds).From(inWindow);
    const int next = _curFloorIndex + sign;
    if (next >= 0 && next < std::ssize(floorNumbers)) {
      const Ref<Node> coming = floorNumbers.at(next);
      coming->SetActive(true);
      tween::LocalMoveY(coming, inWindow, kFloorSeconds).From(floorNumYPos.at(1 + sign));
    }
    // The two tweens aren't awaited themselves; this wait of the same length keeps the loop in
    // step with them. A ride from 0 to 2 takes two passes, so two seconds.
    co_await Seconds(kFloorSeconds);
    leaving->SetActive(false);
    _curFloorIndex += sign;
    if (_curFloorIndex == floorIndex) break;
  }
  // The arrow of this ride, unless it has been taken away meanwhile: then whichever stands in for it.
  (sign > 0 ? arrowUp : arrowDown)->SetActive(false);
  // The flag is cleared and the buttons are back before OnFinishedMove, so its listeners find the
  // cabin at rest on the new floor.
  _isAnimating = false;
  if (OnFloorChange) OnFloorChange(floorIndex);
  ShowButtons(true);
  OnFinishedMove.Invoke(floorIndex);
}

void Elevator::RemoveArrowDown() {
  // The arrow that goes is hidden with it, also when it is lit by a ride down that is under way.
  arrowDown->SetActive(false);
  // An empty node takes its place, since Move still switches arrowDown on and off in each ride
  // down.
  arrowDown = World::Create("ArrowDown empty", node);
}

void ElevatorControl::Describe(Type<ElevatorControl>& type) {
  using Self = ElevatorControl;
  type.Required("elevator", &Self::elevator).Required("enterToCorridor", &Self::enterToCorridor);
  type.Required("enterToIRC", &Self::enterToIRC).Required("screensController", &Self::screensController);
}
REGISTER_COMPONENT(ElevatorControl);

void ElevatorControl::OnFirstFrame() {
  // The doors close as a ride starts and one opens again only at its end or by the open button,
  // which is hidden meanwhile.
  elevator->OnStartedMove.Add(this, [this](int) { CloseBoth(); });
  elevator->OnFinishedMove.Add(this, &ElevatorControl::OpenAt);
  elevator->OnOpenClicked.Add(this, [this] { OpenAt(elevator->CurIndex()); });
  elevator->OnCloseClicked.Add(this, &ElevatorControl::CloseBoth);
  // Any switch of screen shuts the doors too, so the player has to open them again on coming back.
  screensController->OnScreenSwitched.Add(this, [this](int, int) { CloseBoth(); });
}

void ElevatorControl::OpenAt(int floor) {
  // A floor other than 0 or 1 leaves both hotspots off.
  enterToCorridor->SetActive(floor == 0);
  enterToIRC->SetActive(floor == 1);
}

void ElevatorControl::CloseBoth() {
  enterToCorridor->SetActive(false);
  enterToIRC->SetActive(false);
}

}  // namespace story::awakening
