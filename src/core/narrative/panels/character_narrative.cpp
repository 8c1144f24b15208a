/*
 * Types the main character's unvoiced lines page by page in a dialog or a monolog bubble. Both
 * kinds of line go through ShowNarrative, which differs only in the Style it is given, opens the
 * panel and starts the typing. The typing component then calls back for each page: the portrait
 * speaks and the arrow is hidden while letters appear, and at the end of a page the portrait rests
 * and the arrow bounces.
 */
#include "core/narrative/panels/character_narrative.h"

#include "core/narrative/typing/dialogs_message_splitter.h"
#include "engine/ui/ui_tweens.h"

namespace core {

void CharacterNarrative::Describe(Type<CharacterNarrative>& type) {
  using Self = CharacterNarrative;
  type.Base<CharacterNarrativeBase>().Required("dialogsTextTyping", &Self::dialogsTextTyping);
  type.Required("cloudDialog", &Self::cloudDialog).Required("cloudMonolog", &Self::cloudMonolog);
  type.Required("dialogFontSizeFitter", &Self::dialogFontSizeFitter);
  type.Required("monologFontSizeFitter", &Self::monologFontSizeFitter);
  type.Field("arrowDialogOriginY", &Self::arrowDialogOriginY).Field("arrowMonologOriginY", &Self::arrowMonologOriginY);
  type.Handler("narrativeButtonClicked", &Self::narrativeButtonClicked);
}
REGISTER_COMPONENT(CharacterNarrative);

void CharacterNarrative::ShowDialog(Narrative narrative, bool isLeft, Action closeCallbackAction) {
  const Style style{cloudDialog, messageDialogText, dialogFontSizeFitter, arrowDialog, arrowDialogOriginY};
  ShowNarrative(narrative, style, isLeft, closeCallbackAction);
}

void CharacterNarrative::ShowMonolog(Narrative narrative, Action closeCallbackAction) {
  const Style style{cloudMonolog, messageMonologText, monologFontSizeFitter, arrowMonolog, arrowMonologOriginY};
  ShowNarrative(narrative, style, true, closeCallbackAction);
}

void CharacterNarrative::ShowNarrative(const Narrative& narrative, Style style, bool isLeft,
                                       Action closeCallbackAction) {
  // The typing callbacks work on the current style, so it has to be set before StartTyping.
  current = style;
  closeCallback.Add(closeCallbackAction);
  Open(current.cloud, current.message, isLeft);
  ShowIdleAnim();
  dialogsTextTyping->StartTyping(DialogsMessageSplitter::Pages(narrative.Message, MAX_LETTERS_COUNT_IN_MESSAGE), this);
}

void CharacterNarrative::narrativeButtonClicked() {
  // Taps are dropped until EnableCloseButton has run its delay; after that the typing component
  // decides between skipping and closing, and a close comes back through OnTypingOver.
  if (isCloseButtonOn) dialogsTextTyping->skipOrClose();
}

void CharacterNarrative::OnPartTypingStarted(const std::string& partText) {
  page.Start(current.message, *current.fontSizeFitter, partText);
  ShowSpeakingAnim();
  RestArrow();
  current.arrow->node->SetActive(false);
}

void CharacterNarrative::OnPartTypingFinished(const std::string& partMessage) {
  ShowIdleAnim();
  current.message->SetText(partMessage);
  current.arrow->node->SetActive(true);
  RestArrow();
  // The arrow moves between its origin and 6 units below it: with an origin of 20 it swings
  // between 20 and 14. RestArrow ends the bounce.
  arrowBounce =
      tween::AnchoredMoveY(current.arrow, current.arrowOriginY - 6, 0.28f).Delay(0.3f).Loops(-1, LoopType::Yoyo);
}

void CharacterNarrative::OnTypingOver() {
  RestArrow();
  Hide();
}

void CharacterNarrative::RestArrow() {
  // The tween is killed before the arrow is put back, or it would go on moving it away from the
  // origin.
  arrowBounce.Kill();
  current.arrow->SetAnchoredY(current.arrowOriginY);
}

}  // namespace core
