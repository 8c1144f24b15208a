/*
 * Plays the gestures of the shared hand: looping clips at one spot, or a drag that a routine
 * repeats between two nodes.
 */
#include "game/tutorial/hand_animations.h"

namespace game {

void HandAnimationBase::ShowLooping(std::string_view animation) {
  handAnim->node->SetActive(true);
  handAnim->ClearTracks();
  handAnim->Loop(animation);
  handPivot->SetPosition(startPos->Position());
}

void DragAnimation::CreateAnimation() {
  handAnim->node->SetActive(true);
  // The last gesture may have left the hand faded or aside.
  handAnim->ClearTracks();
  // The routine gets its own copies of the references and uses no member of this object.
  handAnim->StartRoutine(DragLoop(startPos, endPos, handAnim, handPivot));
}

void DragAnimation::StopAnimation() {
  HandAnimationBase::StopAnimation();
  // The move acts on the pivot, not on the hand that was just hidden, so it is ended separately.
  tween::Kill(handPivot);
}

Routine DragAnimation::DragLoop(Ref<Node> from, Ref<Node> to, Ref<Rig> hand, Ref<Node> pivot) {
  while (true) {
    // Both positions are read anew in each round, so a target that has moved is followed from the
    // next round on.
    pivot->SetPosition(from->Position());
    co_await Seconds(0.5);
    co_await hand->Play(DownAnimName);
    co_await tween::Move(pivot, to->Position(), 1).Ease(Ease::Linear);
    co_await hand->Play(UpAnimName);
  }
}

}  // namespace game
