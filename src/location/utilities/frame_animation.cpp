/*
 * Steps through a list at a fixed interval, showing pictures or objects. OnFrame in the base class
 * keeps the time and the index and calls ChangeState, by which a derived class shows the item.
 * Starting and stopping set a flag that OnFrame reads.
 */
#include "location/utilities/frame_animation.h"

namespace location {

void FrameAnimBase::Describe(Type<FrameAnimBase>& type) {
  type.Field("timeInterval", &FrameAnimBase::timeInterval).Field("isLooping", &FrameAnimBase::isLooping);
  type.Field("isPlayingOnStart", &FrameAnimBase::isPlayingOnStart);
  type.Handler("StartAnim", &FrameAnimBase::StartAnim).Handler("StopAnim", &FrameAnimBase::StopAnim);
  type.Handler("Reset", &FrameAnimBase::Reset).Bool("IsPlaying", &FrameAnimBase::IsPlaying);
}

void FrameAnimBase::StartAnim() {
  if (ind >= ItemsCount()) Reset();
  isStopped = false;
  blockStartMethodWorkStopped = true;
}

void FrameAnimBase::StopAnim() { isStopped = blockStartMethodWorkStopped = true; }

void FrameAnimBase::Reset() {
  timer = 0;
  ind = 0;
}

void FrameAnimBase::OnFirstFrame() {
  if (!isPlayingOnStart && !blockStartMethodWorkStopped) StopAnim();
}

void FrameAnimBase::OnFrame() {
  const int count = ItemsCount();
  if (isStopped || count == 0) return;
  // The surplus is dropped: at 0.04 seconds a frame and an interval of 0.1, the item changes every
  // third frame, after 0.12 seconds.
  if (timer >= timeInterval) {
    ChangeState(ind++ % count);  // A script may have shortened the list.
    timer = 0;
    // Looping rewinds before the end is tested, so only a run without a loop stops below.
    if (ind >= count && isLooping) ind = 0;
    if (ind >= count) isStopped = true;
  }
  timer += Time::Delta();
}

void FrameSpriteAnimation::Describe(Type<FrameSpriteAnimation>& type) {
  type.Base<FrameAnimBase>().Needs<SpriteRenderer>().Field("frames", &FrameSpriteAnimation::frames);
}
REGISTER_COMPONENT(FrameSpriteAnimation);

void FrameAnimObjects::Describe(Type<FrameAnimObjects>& type) {
  type.Base<FrameAnimBase>().Field("items", &FrameAnimObjects::Items);
  type.Handler("InitState", &FrameAnimObjects::InitState).Handler("ActivateItem", &FrameAnimObjects::ActivateItem);
}
REGISTER_COMPONENT(FrameAnimObjects);

void FrameAnimObjects::StartAnim() {
  FrameAnimBase::StartAnim();
  InitStateOnce();
}

void FrameAnimObjects::OnFirstFrame() {
  FrameAnimBase::OnFirstFrame();
  // If StartAnim came before the first frame, its object stays on; otherwise all go off and
  // InitStateOnce shows the first.
  for (const auto& item : Items) item->SetActive(item == currentActiveGo);
  InitStateOnce();
}

void FrameAnimObjects::InitStateOnce() {
  if (!isInitState && !Items.empty()) InitState();
}

void FrameAnimObjects::InitState() {
  // Set first, since ActivateItem returns at once without it.
  isInitState = true;
  ActivateItem(0);
}

void FrameAnimObjects::ActivateItem(int index) {
  if (!isInitState) return;
  // Off before on: the first turn activates item 0 again after InitState, and the other order
  // would leave it hidden.
  if (currentActiveGo) currentActiveGo->SetActive(false);
  currentActiveGo = Items.at(index);
  currentActiveGo->SetActive(true);
}

}  // namespace location
