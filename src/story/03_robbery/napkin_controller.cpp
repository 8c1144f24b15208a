/*
 * Cycles a salesman's idle and napkin animations and lets the napkin be taken only while it is
 * out. StartCycle queues the move to the face, whose completion calls OfferNapkin; that
 * animation's completion calls PocketNapkin, and after the pocketing a new cycle starts.
 * Collecting sets isNapkinCollected, which ends the chain and leaves the idle loop.
 */
#include "story/03_robbery/napkin_controller.h"

namespace story::robbery {

void NapkinController::Describe(Type<NapkinController>& type) {
  using Self = NapkinController;
  type.Required("skeletonAnim", &Self::skeletonAnim).Required("napkinFindable", &Self::napkinFindable);
  type.Field("salesmanSoundInfo", &Self::salesmanSoundInfo);
  type.Handler("OnNapkinCollected", &Self::OnNapkinCollected).Handler("SetNapkinCollected", &Self::SetNapkinCollected);
  type.Bool("IsNapkinCollected", &Self::isNapkinCollected);
}
REGISTER_COMPONENT(NapkinController);

void NapkinController::OnEnabled() {
  if (isNapkinCollected) {
    skeletonAnim->Loop(anim_idle);
  } else {
    StartCycle();
  }
}

// The cycle is not paused but dropped: OnEnabled begins it again from idle.
void NapkinController::OnDisabled() {
  StopAllRoutines();
  EnableNapkin(false);
}

// Nobody sets his wiping going, so each turn of it is drawn at the calm rate, like his breathing.
void NapkinController::StartCycle() {
  skeletonAnim->Play(anim_idle)->movesByItself = true;
  // The napkin comes out once it has reached his face, so that the wipe is seen whole.
  const PlaybackPtr toFace = skeletonAnim->Queue(anim_napkin_to_face, false);
  toFace->movesByItself = true;
  toFace->OnComplete.Add(this, &NapkinController::OfferNapkin);
}

void NapkinController::OfferNapkin() {
  // Finish stops routines, not the callbacks added to playbacks, so the flag is checked here as
  // well.
  if (isNapkinCollected) return;
  const PlaybackPtr entry = skeletonAnim->SetAnimation(0, anim_idle_w_napkin, false);
  entry->movesByItself = true;
  // The callback below is stored in the playback itself, so capturing the shared pointer would
  // make a cycle that keeps it alive.
  const std::weak_ptr<Playback> weakEntry = entry;
  entry->OnStart.Add(this, [this, weakEntry] {
    SoundManager::PlaySound(salesmanSoundInfo);
    EnableNapkin(true);
    StartRoutine(FollowNapkin(weakEntry));
  });
  entry->OnComplete.Add(this, &NapkinController::PocketNapkin);
}

void NapkinController::PocketNapkin() {
  if (isNapkinCollected) return;
  EnableNapkin(false);
  const PlaybackPtr intoPocket = skeletonAnim->Play(anim_napkin_into_pocket);
  intoPocket->movesByItself = true;
  intoPocket->OnComplete.Add(this, [this] {
    if (!isNapkinCollected) StartRoutine(StartCycleNextFrame());
  });
}

Routine NapkinController::StartCycleNextFrame() {
  // Lets the old playback's completion callback return before new animations are set.
  co_await NextFrame();
  StartCycle();
}

Routine NapkinController::FollowNapkin(std::weak_ptr<Playback> entry) {
  const Ref<Node> napkin = napkinFindable->node;
  while (const PlaybackPtr followed = entry.lock()) {
    // Ends the loop when the animation is over; a playback already released ends it through lock.
    if (followed->IsComplete() || followed->HasEnded()) break;
    const Vec2 hand = skeletonAnim->BonePosition(napkin_skeleton_slot_name);
    // The findable takes the hand bone's x and y each frame and keeps its own z.
    napkin->SetPosition(Vec3(hand, napkin->Position().z));
    co_await NextFrame(NextFrame::Quietly{});
  }
}

void NapkinController::EnableNapkin(bool enable) {
  if (napkinFindable->IsInitialized) napkinFindable->EnableInteraction(enable);
}

void NapkinController::OnNapkinCollected() {
  isNapkinCollected = true;
  Finish();
}

void NapkinController::SetNapkinCollected() {
  isNapkinCollected = true;
  Finish();
  EnableNapkin(false);
}

void NapkinController::Finish() {
  // Ends FollowNapkin, and a new cycle still waiting for its frame.
  StopAllRoutines();
  skeletonAnim->SetAttachment(napkin_skeleton_slot_name, "");
  skeletonAnim->Loop(anim_idle);
}

}  // namespace story::robbery
