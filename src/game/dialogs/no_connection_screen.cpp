/*
 * Runs the toast as a chain: the panel rises, then panel and text fade together, then the node is
 * switched off. Init records the starting height and colours once, and each showing begins by
 * restoring them.
 */
#include "game/dialogs/no_connection_screen.h"

namespace game {
namespace {

constexpr float kRise = 200;
constexpr float kRiseSeconds = 1.5f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void NoConnectionScreen::Describe(Type<NoConnectionScreen>& type) {
  type.Base<DialogOnWire>();
  type.Required("text", &NoConnectionScreen::text).Required("textPanel", &NoConnectionScreen::textPanel);
}
REGISTER_COMPONENT(NoConnectionScreen);

void NoConnectionScreen::Init() {
  if (std::exchange(isInit, true)) return;
  panelImage = textPanel->node->Get<Image>();
  originYPos = textPanel->AnchoredPosition().y;
  // The text is taken as opaque even if the scene has it transparent, while the panel keeps its
  // own alpha.
  textOriginColor = text->color.WithAlpha(1);
  panelOriginColor = panelImage->color;
}

void NoConnectionScreen::ShowMessage() {
  Init();
  // Tweens left from an earlier showing would go on moving and fading the toast, and would hide
  // the new message too soon.
  tween::Kill(textPanel);
  tween::Kill(panelImage);
  tween::Kill(text);
  textPanel->SetAnchoredY(originYPos);
  text->color = textOriginColor;
  panelImage->color = panelOriginColor;
  node->SetActive(true);

  tween::AnchoredMoveY(textPanel, originYPos + kRise, kRiseSeconds)
      .Ease(Ease::OutCubic)
      .OnComplete(this, &NoConnectionScreen::FadeAway);
}

void NoConnectionScreen::FadeAway() {
  tween::Fade(panelImage, 0, kFadeSeconds);
  // Both fades last equally long, so one of them is enough to trigger Hide.
  tween::Fade(text, 0, kFadeSeconds).OnComplete(this, [this] { Hide(); });
}

}  // namespace game
