/*
 * Fades everything under one node, either by the renderers' own colours or through a fade
 * material. Both kinds gather their renderers in Initialize, open a sequence with BeginSequence
 * and insert one tween per renderer. When the sequence ends, the node is switched on or off and
 * the callback runs; for the Fade without arguments that callback raises OnFadeComplete, which in
 * turn raises OnFadeFinished.
 */
#include "location/utilities/fades.h"

namespace location {
namespace {

constexpr const char* kAlpha = "_Alpha";

}  // namespace

void FadeAction::Describe(Type<FadeAction>& type) {
  type.Field("ObjectToFade", &FadeAction::ObjectToFade).Field("duration", &FadeAction::duration);
  type.Field("fadeEase", &FadeAction::fadeEase).Field("disableObjectAfterFade", &FadeAction::disableObjectAfterFade);
  type.Field("OnFadeFinished", &FadeAction::OnFadeFinished);
  type.Handler("Fade", &FadeAction::Fade).Handler("KillFade", &FadeAction::KillFade);
  type.Handler("DisableObjectAfterFade", &FadeAction::DisableObjectAfterFade);
  type.AfterLoad([](FadeAction& self) {
    if (!self.ObjectToFade) self.ObjectToFade = self.node;
  });
}

void FadeAction::MarkInitialized() {
  // Initialize may run again to refresh the lists. The exchange lets only the first call add the
  // listener, or one fade would raise OnFadeFinished twice.
  if (!std::exchange(initialized, true)) OnFadeComplete.Add(this, [this] { OnFadeFinished.Invoke(); });
}

Action FadeAction::RaiseComplete() {
  return {this, [this] { OnFadeComplete.Invoke(); }};
}

Tween FadeAction::BeginSequence(Action onComplete) {
  mySequence = tween::Sequence(this).OnComplete(this, [this, onComplete] {
    // The node takes its final state before the callback, so listeners already find it on or off.
    if (ObjectToFade) ObjectToFade->SetActive(!disableObjectAfterFade);
    onComplete();
  });
  return mySequence;
}

void FadeActionUtility::Describe(Type<FadeActionUtility>& type) {
  type.Base<FadeAction>().Field("fadeTo", &FadeActionUtility::fadeTo);
  type.Handler("Initialize", &FadeActionUtility::Initialize);
}
REGISTER_COMPONENT(FadeActionUtility);

void FadeActionUtility::Initialize() {
  spriteRenderers = ObjectToFade->GetAllInChildren<SpriteRenderer>();
  skeletonAnimations = ObjectToFade->GetAllInChildren<Rig>();
  texts = ObjectToFade->GetAllInChildren<Label>();
  MarkInitialized();
}

void FadeActionUtility::Fade(float alpha, float seconds, Ease ease, Action onComplete) {
  if (!initialized) Initialize();
  const Tween sequence = BeginSequence(std::move(onComplete));
  const auto fadeAll = [&](const auto& renderers) {
    for (const auto& renderer : renderers) {
      // Inserted at 0, the tweens run side by side: ten renderers and 2 seconds make a fade of 2
      // seconds, not 20.
      if (renderer) sequence.Insert(0, tween::Fade(renderer, alpha, seconds).Ease(ease));
    }
  };
  fadeAll(spriteRenderers);
  fadeAll(skeletonAnimations);
  fadeAll(texts);
}

void ItemsFadeAction::Describe(Type<ItemsFadeAction>& type) {
  type.Base<FadeAction>().Field("fadeSettings", &ItemsFadeAction::fadeSettings);
  type.Field("_fadeMaterial", &ItemsFadeAction::_fadeMaterial);
  type.Check([](ItemsFadeAction& self) { self._fadeMaterial.GetFloat(kAlpha); });
}
REGISTER_COMPONENT(ItemsFadeAction);

void ItemsFadeAction::Initialize() {
  _renderers = ObjectToFade->GetAllInChildren<Renderer>();
  MarkInitialized();
}

void ItemsFadeAction::WaitForInitializationComplete(Action OnInitializationCompleted) {
  StartRoutine(WhenInitialized(std::move(OnInitializationCompleted)));
}

Routine ItemsFadeAction::WhenInitialized(Action action) {
  co_await Until([this] { return initialized; });
  action();
}

void ItemsFadeAction::Fade(FromTo<float> alphas, float seconds, Ease ease, Action onComplete) {
  // Copies, not references: the lambda may run frames later, when the arguments of this call are
  // gone.
  const auto fade = [=, this] {
    const Tween sequence = BeginSequence(onComplete);
    for (const auto& renderer : _renderers) {
      if (!renderer) continue;
      // The tween drives a property of the material, so the renderer must carry it first. With the
      // default settings the alpha goes from 1 to 0.
      renderer->material = _fadeMaterial;
      sequence.Insert(0, tween::MaterialValue(renderer, kAlpha, alphas.To, seconds).From(alphas.From).Ease(ease));
    }
  };
  WaitForInitializationComplete({this, fade});
}

}  // namespace location
