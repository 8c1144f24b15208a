#pragma once

#include "engine/text/label.h"
#include "game/dialogs/dialog_on_wire.h"

namespace game {

/// A toast that rises and fades away by itself. It has no board, and never reports that it has closed.
class NoConnectionScreen : public DialogOnWire {
 public:
  static void Describe(Type<NoConnectionScreen>& type);

  using DialogOnWire::Hide;
  using DialogOnWire::Show;
  void Show(Action) override { ShowMessage(); }
  void Hide() override { node->SetActive(false); }

  /// Starts over if it is already showing.
  void ShowMessage();
  void Init();

  Ref<Label> text;
  /// Has an `Image`.
  Ref<Rect> textPanel;

 private:
  void FadeAway();

  float originYPos = 0;
  Color textOriginColor, panelOriginColor;
  Ref<Image> panelImage;
  bool isInit = false;
};

}  // namespace game
