/*
 * Swings the janitor's window open by swapping three pictures of it, one shown at a time, while
 * the newspaper falls to where it can be collected.
 */
#include "story/05_school/janitors_room_control.h"

namespace story::school {

void JanitorsRoomControl::Describe(Type<JanitorsRoomControl>& type) {
  using Self = JanitorsRoomControl;
  type.Required("screensController", &Self::screensController).Required("windowClosed", &Self::windowClosed);
  type.Required("windowOpened_1", &Self::windowOpened_1).Required("windowOpened_2", &Self::windowOpened_2);
  type.Required("paperToFall", &Self::paperToFall).Required("paperCollect", &Self::paperCollect);
  type.Handler("OnWindowHandlePlaced", &Self::OnWindowHandlePlaced);
}
REGISTER_COMPONENT(JanitorsRoomControl);
REGISTER_COMPONENT(DoorAndMiniGameControl);

void JanitorsRoomControl::OnFirstFrame() {
  windowClosed->SetActive(true);
  windowOpened_1->SetActive(false);
  windowOpened_2->SetActive(false);
}

Routine JanitorsRoomControl::OpenWindow() {
  screensController->EnableGameInteraction(false);
  co_await Seconds(0.3);
  windowClosed->SetActive(false);
  windowOpened_1->SetActive(true);
  // The fall isn't awaited and overlaps the swap below. It starts 0.4 seconds after the window
  // first opens, 0.1 after the second picture appears, and ends at 0.85. `paperToFall` only marks
  // the landing point; the node that moves is that of `paperCollect`.
  tween::Move(paperCollect->node, Vec2(paperToFall->Position()), 0.45f).Delay(0.4f).Ease(Ease::InSine);
  co_await Seconds(0.3);
  windowOpened_1->SetActive(false);
  windowOpened_2->SetActive(true);
  paperCollect->EnableInteraction(true);
  screensController->EnableGameInteraction(true);
}

}  // namespace story::school
