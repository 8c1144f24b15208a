/*
 * Animates a board down from above the screen and back up, with a dark layer that fades alongside.
 * `Show` stores the closing callback and blocks input until the drop has finished. `Hide` stops
 * whatever is still moving, blocks input again, and runs the callbacks when the board is back at
 * the top.
 */
#include "game/dialogs/dialog_on_wire.h"

#include "core/sound/sound_manager.h"

namespace game {
namespace {

constexpr float kDropDelay = 0.2f;
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kDark{0, 0, 0, 0.7f};

}  // namespace

void DialogOnWire::Describe(Type<DialogOnWire>& type) {
  type.Field("SHOW_DUR", &DialogOnWire::SHOW_DUR).Field("HIDE_DUR", &DialogOnWire::HIDE_DUR);
  type.Field("dialogTr", &DialogOnWire::dialogTr).Field("darkImage", &DialogOnWire::darkImage);
  type.Field("raycastBlocker", &DialogOnWire::raycastBlocker);
  type.Field("showSound", &DialogOnWire::showSound).Field("hideSound", &DialogOnWire::hideSound);
  type.Handler("Hide", [](DialogOnWire& dialog) { dialog.Hide(); });
}
REGISTER_COMPONENT(DialogOnWire);

void DialogOnWire::Show(bool, Action onClosed) {
  onDialogClosed = std::move(onClosed);
  node->SetActive(true);
  raycastBlocker->SetActive(true);
  // Has to come before the board is moved to the top, or the top would be remembered as its place.
  RememberOriginPosition();

  dialogTr->SetAnchoredPosition({0, TOP_POS});
  drop = tween::AnchoredMoveY(dialogTr, originY, SHOW_DUR).Ease(Ease::OutBack).Delay(kDropDelay);
  drop.OnStart(this, [this] { SoundManager::PlaySound(showSound); }).OnComplete(this, [this] {
    raycastBlocker->SetActive(false);
    OnShowAnimationFinished();
  });
  darken = tween::Tint(darkImage, kDark, SHOW_DUR).From(kClear);
}

void DialogOnWire::Hide(Action onClosed) {
  // A drop that finished on the way up would lift the blocker.
  drop.Kill();
  // Otherwise two tints would work on the same image when the board is closed early.
  darken.Kill();
  raycastBlocker->SetActive(true);
  SoundManager::PlaySound(hideSound);

  // Takes 0.72 of the default 0.8 seconds, so the screen is clear just before the board is gone.
  tween::Tint(darkImage, kClear, 0.9f * HIDE_DUR);
  tween::AnchoredMoveY(dialogTr, TOP_POS, HIDE_DUR).Ease(Ease::InBack).OnComplete(this, [this, onClosed] {
    onClosed();
    node->SetActive(false);
    // The member is emptied before the callback runs, so the callback can call `Show` and store a
    // new one, and the old one does not run twice. It comes last because the owner may release the
    // dialog in it.
    std::exchange(onDialogClosed, {})();
  });
}

void DialogOnWire::RememberOriginPosition() {
  // Reads the position on the first call only. After a `Hide` the board rests at `TOP_POS`, and
  // reading it again would make the next drop end up there.
  if (!std::exchange(isRemembered, true)) originY = dialogTr->AnchoredPosition().y;
}

}  // namespace game
