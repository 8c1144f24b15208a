/*
 * Plays one named animation on a rig and passes on its completion, and in the fuller component its
 * key events too. Loading settles the rig and checks the names; PlayAnimation then starts the
 * playback and hooks listeners to it. If the fuller component has no rig at that point, a routine
 * waits for one.
 */
#include "location/utilities/skeletal_animation.h"

#include "location/location.h"

namespace location {
namespace {

/// Falls back on the object's own rig.
void FindRigWithAnimation(Ref<Rig>& rig, const Node& node, const std::string& animation) {
  // The result is written back to the caller's field. The test for a rig has to come before the
  // one for the animation, which dereferences it.
  if (!rig) rig = node.Get<Rig>();
  Require(bool(rig), "it has no rig");
  Require(rig->HasAnimation(animation), fmt::format("its rig has no animation \"{}\"", animation));
}

}  // namespace

SkeletalAnimationUtilityEventsData::SkeletalAnimationUtilityEventsData(const Rig& skeletonAnimation,
                                                                       std::string_view animation)
    : animationEventNames(skeletonAnimation.EventNames(animation)) {
  for (const std::string& name : animationEventNames) events.push_back({name, {}});
}

// The events are looked up by the member animationName, since the parameter has been moved from by
// then. The rig must not be empty, as it is dereferenced here.
SkeletalAnimationUtilityData::SkeletalAnimationUtilityData(Ref<Rig> rig, std::string animation)
    : skeletonAnimation(rig), animationName(std::move(animation)), animationEventsData(*rig, animationName) {}

void SkeletalAnimationUtility::Describe(Type<SkeletalAnimationUtility>& type) {
  using Self = SkeletalAnimationUtility;
  type.Custom("rig", [](Self& self, Loader& loader, const Data& data) {
    Read(loader, data, self.AnimationData.skeletonAnimation);
  });
  type.Custom("animation",
              [](Self& self, Loader&, const Data& data) { self.AnimationData.animationName = data.Text(); });
  type.Shorthand("animation").Custom("events", &Self::ReadEvents);
  type.Field("Loop", &Self::Loop).Field("OnAnimationComplete", &Self::OnAnimationComplete);
  type.Handler("PlayAnimation", &Self::PlayAnimation).AfterLoad(&Self::FinishLoading);
}
REGISTER_COMPONENT(SkeletalAnimationUtility);

// Only collects: names cannot be checked until both the rig and the animation are known, which
// FinishLoading sees to.
void SkeletalAnimationUtility::ReadEvents(Loader& loader, const Data& data) {
  for (const auto& [name, calls] : data.Entries()) {
    auto& event = AnimationData.animationEventsData.events.emplace_back();
    event.eventName = name.Text();
    Read(loader, calls, event.OnEventTriggered);
  }
}

void SkeletalAnimationUtility::FinishLoading() {
  auto& [rig, animation, eventsData] = AnimationData;
  FindRigWithAnimation(rig, *node, animation);
  eventsData.animationEventNames = rig->EventNames(animation);
  for (const auto& event : eventsData.events) {
    if (std::ranges::count(eventsData.animationEventNames, event.eventName) > 0) continue;
    // Without this, a misspelt name would load and its listeners would never be called.
    throw Error(fmt::format("the animation \"{}\" has no event \"{}\"", animation, event.eventName));
  }
}

void SkeletalAnimationUtility::PlayAnimation() {
  // Ends an earlier wait first, or two calls before the rig arrives would start the animation
  // twice.
  animationCoroutine.Stop();
  if (waiter) waiter->Destroy();
  if (AnimationData.skeletonAnimation) return Play();

  Ref<Behaviour> host = this;
  // An inactive object cannot run the wait, so a node made for it does, under the location if
  // there is one.
  if (!node->IsActiveInHierarchy()) {
    const auto place = World::FindFirst<Location>();
    waiter = World::Create("SkeletalAnimationUtility [Waiter]", place ? place->node : Ref<Node>());
    host = waiter->Add<SkeletalAnimationUtilityWaiter>();
  }
  // The handle stays here even if another node hosts the routine, so that the next PlayAnimation
  // can stop it.
  animationCoroutine = host->StartRoutine(PlayWhenReady());
}

Routine SkeletalAnimationUtility::PlayWhenReady() {
  co_await Until([this] { return AnimationData.skeletonAnimation; });
  Play();
  // Last, because the node being destroyed is the one that hosts this routine.
  if (waiter) waiter->Destroy();
}

void SkeletalAnimationUtility::Play() {
  const PlaybackPtr playback = AnimationData.skeletonAnimation->SetAnimation(0, AnimationData.animationName, Loop);
  // Listeners go on the playback that this call returned, so each play adds them anew.
  playback->OnComplete.Add(this, &SkeletalAnimationUtility::OnAnimationCompleteHandler);
  playback->OnEvent.Add(this, &SkeletalAnimationUtility::HandleEvent);
}

void SkeletalAnimationUtility::HandleEvent(const std::string& eventName) {
  const auto& events = AnimationData.animationEventsData.events;
  const auto event = std::ranges::find(events, eventName, &SkeletalAnimationUtilityEvent::eventName);
  if (event != events.end()) event->OnEventTriggered.Invoke();
}

void SkeletalAnimationActionUtility::Describe(Type<SkeletalAnimationActionUtility>& type) {
  using Self = SkeletalAnimationActionUtility;
  type.Field("skeletonAnimation", &Self::skeletonAnimation).Required("animationName", &Self::animationName);
  type.Shorthand("animationName").Field("loop", &Self::loop).Field("OnAnimationComplete", &Self::OnAnimationComplete);
  type.Handler("PlayAnimation", &Self::PlayAnimation);
  type.AfterLoad([](Self& self) { FindRigWithAnimation(self.skeletonAnimation, *self.node, self.animationName); });
}
REGISTER_COMPONENT(SkeletalAnimationActionUtility);

void SkeletalAnimationActionUtility::PlayAnimation() {
  // Needs no wait: loading has already required a rig with this animation.
  const PlaybackPtr playback = skeletonAnimation->SetAnimation(0, animationName, loop);
  playback->OnComplete.Add(this, &SkeletalAnimationActionUtility::OnAnimationCompleteHandler);
}

}  // namespace location
