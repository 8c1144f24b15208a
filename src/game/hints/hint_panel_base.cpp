/*
 * Slides a hint panel between its hidden and shown heights and announces both changes. `Show` and
 * `Hide` raise their events and set `IsShown` before the movement begins, so a panel that is still
 * falling already counts as hidden. Each new slide first kills the one in progress, and `PutAway`
 * is the common end of the animated and the immediate hide.
 */
#include "game/hints/hint_panel_base.h"

namespace game {
namespace {

/// How much of a shown panel stays behind the bar.
constexpr float kOverlap = 20;
constexpr float kRiseOvershoot = 2;

}  // namespace

void HintPanelBase::Describe(Type<HintPanelBase>& type) {
  type.Inject(&HintPanelBase::Construct).Needs<Rect>().Required("bottomPanel", &HintPanelBase::bottomPanel);
  type.Handler("onPanelClicked", &HintPanelBase::onPanelClicked);
  type.AfterLoad([](HintPanelBase& panel) { panel.tr = panel.node->Get<Rect>(); });
}
REGISTER_COMPONENT(HintPanelBase);

void HintPanelBase::Construct(HintsProvider& hintsProvider, ResourceManager& resourceManager, GameConfig& gameConfig) {
  _hintsProvider = &hintsProvider;
  _resourceManager = resourceManager;
  _gameConfig = &gameConfig;
}

float HintPanelBase::topPos() const { return bottomPanel->Height() - kOverlap; }

void HintPanelBase::Show(LocationRef, int, int, Action onShown) {
  OnPanelShown.Invoke(this);
  IsShown = true;
  node->SetActive(true);
  tween::Kill(tr);
  tween::AnchoredMove(tr, {0, topPos()}, SHOW_DUR)
      .From({0, bottomPos()})
      .Ease(Ease::OutBack, kRiseOvershoot)
      .OnComplete(std::move(onShown));
}

void HintPanelBase::Hide(Action onHidden) {
  OnPanelHidden.Invoke();
  IsShown = false;
  tween::Kill(tr);
  tween::AnchoredMove(tr, {0, bottomPos()}, HIDE_DUR).Ease(Ease::Linear).OnComplete(this, [this, onHidden] {
    PutAway();
    onHidden();
  });
}

void HintPanelBase::HideAtOnce() {
  if (IsShown) Hide();
  // `Hide` has just started a fall. Killing it lets the panel go down within this call, with no
  // completion left to run later.
  tween::Kill(tr);
  PutAway();
}

void HintPanelBase::onPanelClicked() {
  if (IsShown) Hide();
}

void HintPanelBase::PutAway() {
  tr->SetAnchoredPosition({0, bottomPos()});
  node->SetActive(false);
}

int OfferedStep(const HintsProvider& hints, LocName locName, int itemIndex) {
  // With three steps all done and a current index of 3, step 2 is the last one, so 2 is returned.
  // With a current index of 1, step 0 is not the last, so 1 stands.
  const int current = hints.GetCurrentStepIndex(locName, itemIndex);
  return current > 0 && hints.IsLastHint(itemIndex, current - 1) ? current - 1 : current;
}

}  // namespace game
