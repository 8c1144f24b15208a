#pragma once

#include "engine/text/label.h"
#include "location/location_utils.h"

namespace location {

/// What the two fades share. A new fade runs beside one that has not finished.
class FadeAction : public Behaviour {
 public:
  static void Describe(Type<FadeAction>& type);

  /// With the settings below; then `OnFadeComplete`.
  virtual void Fade() = 0;
  /// Stops the latest fade where it is, without completing it.
  void KillFade() { mySequence.Kill(); }
  void DisableObjectAfterFade(bool disable) { disableObjectAfterFade = disable; }

  /// Its own object unless given. Everything under it fades too, active or not.
  Ref<Node> ObjectToFade;
  float duration = 1;
  Ease fadeEase = Ease::Linear;
  /// Without this the object is active after the fade, even if it was not before.
  bool disableObjectAfterFade = false;

  /// For scenes, and for scripts.
  Event<> OnFadeFinished;
  Event<> OnFadeComplete;

 protected:
  void MarkInitialized();
  Action RaiseComplete();
  /// An empty sequence that ends as a fade does.
  Tween BeginSequence(Action onComplete);

  bool initialized = false;

 private:
  Tween mySequence;
};

/// Fades pictures, rigs and labels by their own colours, from where they are.
class FadeActionUtility : public FadeAction {
 public:
  static void Describe(Type<FadeActionUtility>& type);

  /// Finds what there is to fade. The first fade does so by itself.
  void Initialize();
  void Fade() override { Fade(fadeTo, duration, fadeEase, RaiseComplete()); }
  void Fade(float alpha, float seconds, Ease ease, Action onComplete);

  float fadeTo = 0;

 private:
  void OnDisabled() override { KillFade(); }

  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  std::vector<Ref<Rig>> skeletonAnimations;
  std::vector<Ref<Label>> texts;
};

/// Fades every kind of renderer through a material, which they keep. Their colours are left alone.
class ItemsFadeAction : public FadeAction {
 public:
  static void Describe(Type<ItemsFadeAction>& type);

  void Initialize();
  void WaitForInitializationComplete(Action OnInitializationCompleted);
  /// Before the object's first frame, the fade waits for it.
  void Fade() override { Fade(fadeSettings, duration, fadeEase, RaiseComplete()); }
  void Fade(FromTo<float> alphas, float seconds, Ease ease, Action onComplete);

  FromTo<float> fadeSettings{1, 0};
  /// Must have "_Alpha".
  Material _fadeMaterial = Shader::Fade;

 private:
  void OnFirstFrame() override { Initialize(); }
  Routine WhenInitialized(Action action);

  std::vector<Ref<Renderer>> _renderers;
};

struct ColorExtensions {
  static constexpr Color WhiteTransperantColor = kWhite.WithAlpha(0);
  static constexpr Color WhiteTransperant(Color) { return WhiteTransperantColor; }
};

}  // namespace location
