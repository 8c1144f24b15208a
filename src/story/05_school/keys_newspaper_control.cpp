/*
 * Slides a newspaper under a door and back by swipes, and reports when the keys are let go near
 * the wrong door. The paper has two resting places, and a swipe counts only if it leads to the
 * other one.
 */
#include "story/05_school/keys_newspaper_control.h"

namespace story::school {

void KeysNewspaperControl::Describe(Type<KeysNewspaperControl>& type) {
  using Self = KeysNewspaperControl;
  type.Required("keysDrag", &Self::keysDrag).Required("keysWrongTarget", &Self::keysWrongTarget);
  type.Required("paperSwipeDoor", &Self::paperSwipeDoor).Required("underDoorPos", &Self::underDoorPos);
  type.Field("PaperUnderDoor", &Self::PaperUnderDoor).Field("PaperBehindDoor", &Self::PaperBehindDoor);
  type.Field("OnKeyDroppedWrongDoor", &Self::OnKeyDroppedWrongDoor);
  type.Bool("IsPaperUnderDoor", &Self::IsPaperUnderDoor);
}
REGISTER_COMPONENT(KeysNewspaperControl);

void KeysNewspaperControl::OnFirstFrame() {
  paperSwipeDoor->OnSwiped.Add(this, &KeysNewspaperControl::OnSwiped);
  keysDrag->OnTouchedUp.Add(this, &KeysNewspaperControl::OnTouchedUp);
  // Announces the starting place, so listeners begin in step with `isPaperUnderDoor`.
  PaperBehindDoor.Invoke();
}

void KeysNewspaperControl::OnSwiped(SwipeDirection dir) {
  if (isMoving) return;
  if (dir == SwipeDirection::right && !isPaperUnderDoor) {
    MovePaper(underDoorPos, true);
  } else if (dir == SwipeDirection::left && isPaperUnderDoor) {
    MovePaper(paperSwipeDoor->originLocPos, false);
  }
}

// The event fires as the paper sets off, but `isPaperUnderDoor` changes only on arrival. During a
// move the flag therefore still names the place being left, and `isMoving` holds off further
// swipes.
void KeysNewspaperControl::MovePaper(Vec3 to, bool underDoor) {
  (underDoor ? PaperUnderDoor : PaperBehindDoor).Invoke();
  isMoving = true;
  paperSwipeDoor->EnableInteraction(false);
  tween::LocalMove(paperSwipeDoor->node, to, 0.5f).OnComplete(this, [this, underDoor] {
    isPaperUnderDoor = underDoor;
    isMoving = false;
    paperSwipeDoor->EnableInteraction(true);
  });
}

void KeysNewspaperControl::OnTouchedUp() {
  // Each axis is compared separately, so the zone is a square around the target, edges included,
  // and not a circle. An inactive target never counts as hit.
  const Vec2 apart = glm::abs(Vec2(keysDrag->node->Position()) - Vec2(keysWrongTarget->Position()));
  if (apart.x <= kNearWrongDoor && apart.y <= kNearWrongDoor && keysWrongTarget->IsActiveInHierarchy()) {
    OnKeyDroppedWrongDoor.Invoke();
  }
}

}  // namespace story::school
