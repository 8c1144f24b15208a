/*
 * Opens and closes views over a screen, and connects tappable objects to where they lead.
 * Activating a close-up's node starts its veil and sends OnOpened, and deactivating it sends
 * OnClosed, whoever does it. A passage either activates such a node or adds a way on to the screen
 * it lies in.
 */
#include "location/screens/close_up.h"

#include "location/gestures/click_catcher.h"
#include "location/screens/screens_controller.h"
#include "location/screens/ways_out.h"

namespace location {

void CloseUp::Describe(Type<CloseUp>& type) {
  type.Field("veil", &CloseUp::veil).Field("revealDuration", &CloseUp::revealDuration);
  type.Field("OnOpened", &CloseUp::OnOpened).Field("OnClosed", &CloseUp::OnClosed);
  type.Handler("Close", &CloseUp::Close);
}
REGISTER_COMPONENT(CloseUp);

void CloseUp::OnEnabled() {
  if (veil) {
    // A view reopened during its fade starts afresh, and the earlier fade does not run on against
    // the new one.
    tween::Kill(veil);
    veil->SetEnabled(true);
    tween::Fade(veil, 0, revealDuration).From(1).OnComplete(this, [this] { veil->SetEnabled(false); });
  }
  OnOpened.Invoke();
}

void CloseUp::Close() {
  if (!AreWaysOutHeld(*node)) node->SetActive(false);
}

void Passage::Describe(Type<Passage>& type) {
  type.Needs<ClickCatcher>().Shorthand("to").Required("to", &Passage::to).AfterLoad(&Passage::Connect);
}
REGISTER_COMPONENT(Passage);

void Passage::Connect() {
  const auto catcher = node->Get<ClickCatcher>();
  if (to->Get<CloseUp>()) {
    catcher->OnClicked.Add(to, [this] { to->SetActive(true); });
    return;
  }
  const auto target = to->Get<LocationScreen>();
  const auto from = node->GetInParents<LocationScreen>();
  // A way on from a screen that both sides see leads to a screen of the side whose part it is in.
  const auto part = node->GetInParents<ScreenSide>();
  const auto side = part ? part->Screens() : node->GetInParents<ScreensController>();
  Require(bool(target), fmt::format("\"{}\" is neither a screen nor a close-up", to->name));
  Require(from && side, "a way to another screen belongs in a screen of a side");
  // This has to happen before the screen's Initialize, which connects the entries it finds. The
  // passage's own node is the point to zoom to.
  from->enterInfo.push_back({catcher, side->IndexOf(target), node});
}

}  // namespace location
