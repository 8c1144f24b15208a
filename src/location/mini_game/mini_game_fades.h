/*
 * Lets a fade serve as a mini-game's win animation. The template starts the fader and passes its
 * end on as OnAnimationComplete; the two components built on it differ only in the fader's type.
 */
#pragma once

#include "location/mini_game/mini_game_win_animation.h"
#include "location/utilities/fades.h"

namespace location {

/// A win that plays a fade: unless another is given, the one on its own object.
template <class Fader>
class FadingWinAnimation : public MiniGameWinAnimation {
 public:
  void Initialize(Ref<Fader> fade) { FadeAction = fade; }

  using MiniGameWinAnimation::PlayWinAnimation;
  void PlayWinAnimation() override {
    // Taken off first, so that playing again does not announce the end twice; added before Fade,
    // so that a fade ending at once is still heard.
    FadeAction->OnFadeComplete.Remove(this);
    FadeAction->OnFadeComplete.Add(this, [this] { OnAnimationComplete.Invoke(); });
    FadeAction->Fade();
  }

 protected:
  template <class Kind>
  static void DescribeKind(Type<Kind>& type) {
    type.template Base<MiniGameWinAnimation>().Field("FadeAction", &FadingWinAnimation::FadeAction);
    type.AfterLoad([](FadingWinAnimation& self) {
      // A fader set in the scene takes precedence.
      if (!self.FadeAction) self.Initialize(self.node->template Get<Fader>());
      Require(bool(self.FadeAction), "it needs a " + ShortName(typeid(Fader)));
    });
  }

 private:
  Ref<Fader> FadeAction;
};

class MiniGameFadeActionUtility : public FadingWinAnimation<FadeActionUtility> {
 public:
  static void Describe(Type<MiniGameFadeActionUtility>& type);
};

class MiniGameFadeAnimation : public FadingWinAnimation<ItemsFadeAction> {
 public:
  static void Describe(Type<MiniGameFadeAnimation>& type);
};

}  // namespace location
