#pragma once

#include "core/sound/sound_info.h"
#include "game/dialogs/popup_ui.h"

namespace game {

/// A board that drops from above over a darkened screen, and is pulled up again. It takes no input while it moves.
/// A subclass that overrides one `Show` or `Hide` keeps the others in sight with `using DialogOnWire::Show`.
class DialogOnWire : public Behaviour, public IPopupUI {
 public:
  /// The panel's anchored y above the screen.
  static constexpr float TOP_POS = 2613;

  static void Describe(Type<DialogOnWire>& type);

  void Show(Action onClosed) override { Show(false, std::move(onClosed)); }
  void Show(bool isBottom, Action onClosed) override;
  void Hide() override { Hide(Action()); }
  /// `onClosed` runs before the callback that `Show` was given.
  virtual void Hide(Action onClosed);

  /// Seconds.
  float SHOW_DUR = 0.8f;
  float HIDE_DUR = 0.8f;
  Ref<Rect> dialogTr;
  Ref<Image> darkImage;
  Ref<Node> raycastBlocker;
  SoundInfo showSound, hideSound;

 protected:
  virtual void OnShowAnimationFinished() {}

 private:
  void RememberOriginPosition();

  float originY = 0;
  bool isRemembered = false;
  Action onDialogClosed;
  Tween drop, darken;
};

}  // namespace game
