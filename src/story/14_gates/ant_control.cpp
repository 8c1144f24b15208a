/*
 * Walks an ant in legs chained by the completion of each move: a wait, the way to the middle mark,
 * then one of two ends. Without the branch the ant goes to the end mark and the timer starts
 * another round. With it the ant stops at the hidden object, turns that on and sets the arrived
 * flag, which bars every later walk.
 */
#include "story/14_gates/ant_control.h"

namespace story::gates {

void AntControl::Describe(Type<AntControl>& type) {
  using Self = AntControl;
  type.Required("_antSkeleton", &Self::_antSkeleton).Required("_branchDraggable", &Self::_branchDraggable);
  type.Required("_findable", &Self::_findable).Required("_walk", &Self::_walk).Required("_idle", &Self::_idle);
  type.Required("_startPosition", &Self::_startPosition).Required("_middlePosition", &Self::_middlePosition);
  type.Required("_endPosition", &Self::_endPosition).Required("_findablePosition", &Self::_findablePosition);
  type.Field("_moveSound", &Self::_moveSound).Field("_leafSound", &Self::_leafSound);
  type.Handler("Stop", &Self::Stop).Handler("SetArrived", &Self::SetArrived);
  type.Bool("IsWalking", &Self::IsWalking).Bool("HasArrived", &Self::HasArrived);
}
REGISTER_COMPONENT(AntControl);

void AntControl::OnFirstFrame() {
  _timer = node->Add<TimerUtility>();
  // A resumed play may have called SetArrived before this frame, and then no first walk is
  // scheduled.
  if (hasArrived) return;
  _timer->StartTimer(waitTime, {this, [this] { Walk(); }});
}

void AntControl::OnEnabled() {
  if (_moveSound) _moveSound->SetVolume(0.3f);
  if (_leafSound) _leafSound->SetVolume(1);
}

void AntControl::OnDisabled() {
  // The clips are muted, not stopped, and OnEnabled brings back their levels of 0.3 and 1.
  if (_moveSound) _moveSound->SetVolume(0);
  if (_leafSound) _leafSound->SetVolume(0);
}

void AntControl::Stop() {
  // SetArrived can come before the first frame, when there is no timer yet. Only the wait between
  // walks is cancelled here, not a move under way.
  if (_timer) _timer->StopTimer();
}

void AntControl::SetArrived() {
  hasArrived = true;
  isWalking = false;
  Stop();
  // A leg still running would carry the ant off the mark it is put on next.
  tween::Kill(_antSkeleton);
  _antSkeleton->SetLocalPosition(At(_findablePosition));
  _idle->PlayAnimation();
}

// The ant comes and goes by itself, so its walk is drawn at the calm rate.
void AntControl::Walk() {
  if (hasArrived) return;
  isWalking = true;
  _antSkeleton->SetLocalPosition(At(_startPosition));
  _walk->PlayAnimation();
  if (_moveSound && IsRunning()) _moveSound->PlayClip();
  tween::LocalMove(_antSkeleton, At(_middlePosition), kToMiddleSeconds)
      .Ease(Ease::Linear)
      .MovesByItself()
      .OnComplete(this, &AntControl::AtMiddle);
}

void AntControl::AtMiddle() {
  // The branch is looked at on reaching the middle, so one laid during the first 4 s still counts
  // for this walk.
  if (_branchDraggable->IsPlaced()) {
    if (_leafSound) _leafSound->PlayClip(kLeafDelay);
    tween::LocalMove(_antSkeleton, At(_findablePosition), kOnwardSeconds)
        .Ease(Ease::Linear)
        .MovesByItself()
        .OnComplete(this, &AntControl::AtFindable);
  } else {
    tween::LocalMove(_antSkeleton, At(_endPosition), kOnwardSeconds)
        .Ease(Ease::Linear)
        .MovesByItself()
        .OnComplete(this, &AntControl::AtEnd);
  }
}

void AntControl::AtFindable() {
  if (_moveSound) _moveSound->StopClip();
  _idle->PlayAnimation();
  // What the ant has come for, in the grass beside it.
  _findable->node->SetActive(true);
  _findable->EnableInteraction(true);
  isWalking = false;
  hasArrived = true;
  Stop();
}

void AntControl::AtEnd() {
  if (_moveSound) _moveSound->StopClip();
  isWalking = false;
  // The wait begins when the walk ends, so a full round takes 5 + 4 + 2 = 11 s.
  _timer->StartTimer(waitTime, {this, [this] { Walk(); }});
}

}  // namespace story::gates
