#pragma once

#include "location/sides/subloc_switcher.h"
#include "story/04_mystery_begins/call_controller.h"

namespace story::mystery_begins {

using namespace location;

/// The presentation of the switcher: it flies to the middle over a dark veil with its caption, waits for a tap, and
/// flies back into its corner.
class SwitcherCollectFX : public Behaviour {
 public:
  static void Describe(Type<SwitcherCollectFX>& type);

  void StartShowFX(Ref<Node> sublocSwitcherTR, Action onFXFinished);
  void OnDarkBgClicked() { _isCloseClicked = true; }

 private:
  Routine ShowFX(Ref<Node> sublocSwitcherTR, Action onFXFinished);

  Ref<SpriteRenderer> darkBg;
  Ref<Label> label;
  Ref<Node> iconTR;
  float darkBgOpacity = 0.75f;
  /// How much larger than in its corner the switcher stands in the middle, so that a phone shows what it is.
  float centreScale = 1;
  bool _isCloseClicked = false;
};

/// When the first call ends, the player earns the switcher between Dalvo's side and the Sheriff's, and is taken over.
class FirstSwitchManager : public Behaviour {
 public:
  static void Describe(Type<FirstSwitchManager>& type);

  /// Shows or hides the switcher's button.
  void EnableSwitcher(bool enable);

  /// When the presentation has ended and the player is on the other side.
  Event<> OnFirstSwitchDone;

 private:
  void OnFirstFrame() override;
  void OnCallEnded();
  void OnFXFinished();
  void StopBeating();

  Ref<SublocSwitcher> sublocSwitcher;
  /// What `EnableSwitcher` shows, and where the presentation flies to.
  Ref<Node> switcherGO;
  Ref<CallController> callController;
  Ref<Node> miniGameGO;
  Template switcherCollectFX;

  Ref<Node> fxInstance;
  Vec3 switcherScale{1};
  /// Earned by the call, or brought back by a restart.
  bool isSwitcherShown = false;
};

}  // namespace story::mystery_begins
