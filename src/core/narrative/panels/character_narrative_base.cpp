/*
 * Opens and closes a speech panel for both the typed and the voiced version. Derived classes add
 * the caller's callback to closeCallback, call Open and start their own text; Hide ends the line
 * and runs what was collected. The waiting routines go through the same virtual Show methods and
 * add a signal to the callback.
 */
#include "core/narrative/panels/character_narrative_base.h"

namespace core {
namespace {

void Mirror(Node& node, bool isLeft) {
  // The absolute value keeps repeated calls from flipping the node back: a scale of -0.8 gives 0.8
  // for the left and -0.8 for the right. The y and z scales are set to the same size.
  const float size = std::abs(node.LocalScale().x);
  node.SetLocalScale(Vec3(isLeft ? size : -size, size, size));
}

void FadeIn(Ref<Renderer> renderer) {
  renderer->node->SetActive(true);
  // A fade left over from the previous line would otherwise go on changing the alpha that is reset
  // next.
  tween::Kill(renderer);
  renderer->SetAlpha(0);
  tween::Fade(renderer, 1, 0.7f).Delay(0.3f);
}

/// Raises `closed`, then runs the caller's own callback.
Action Both(Signal closed, Action callback) {
  return Action::Unowned([closed, callback] {
    closed.Raise();
    callback();
  });
}

}  // namespace

void CharacterNarrativeBase::Describe(Type<CharacterNarrativeBase>& type) {
  using Self = CharacterNarrativeBase;
  type.Required("messageDialogText", &Self::messageDialogText);
  type.Required("messageMonologText", &Self::messageMonologText);
  type.Required("arrowDialog", &Self::arrowDialog).Required("arrowMonolog", &Self::arrowMonolog);
  type.Required("itemsParent", &Self::itemsParent).Field("closeButton", &Self::closeButton);
  type.Bool("IsOpened", &Self::isOpened);
}

Routine CharacterNarrativeBase::ShowDialogWaitForClose(Narrative narrative, bool isLeft, Action closeCallbackAction) {
  Signal closed;
  ShowDialog(std::move(narrative), isLeft, Both(closed, closeCallbackAction));
  co_await closed;
}

Routine CharacterNarrativeBase::ShowMonologWaitForClose(Narrative narrative, Action closeCallbackAction) {
  Signal closed;
  ShowMonolog(std::move(narrative), Both(closed, closeCallbackAction));
  co_await closed;
}

void CharacterNarrativeBase::Open(Ref<Renderer> bubble, Ref<Label> message, bool isLeft) {
  node->SetActive(true);
  isOpened = true;
  if (shownBubble) shownBubble->node->SetActive(false);
  shownBubble = bubble;
  for (const auto& item : {arrowDialog->node, arrowMonolog->node, messageDialogText->node, messageMonologText->node}) {
    item->SetActive(false);
  }

  // The label is mirrored back, so that it reads the right way round.
  Mirror(*itemsParent, isLeft);
  Mirror(*message->node, isLeft);
  message->SetText("");
  FadeIn(bubble);
  FadeIn(message);

  // The delay of a line that this one replaces must not run on. Started 0.4 seconds earlier, it
  // would turn taps on after 0.1 seconds of the new line.
  closeButtonDelay.Stop();
  closeButtonDelay = StartRoutine(EnableCloseButton());
}

Routine CharacterNarrativeBase::EnableCloseButton() {
  isCloseButtonOn = false;
  co_await Seconds(0.5);
  isCloseButtonOn = true;
}

void CharacterNarrativeBase::Hide() {
  // The panel is marked closed and the list emptied before the callbacks run, so one that shows
  // the next line here opens the panel afresh and its callback waits for that line.
  isOpened = false;
  node->SetActive(false);
  std::exchange(closeCallback, {}).Invoke();
  OnNarrativeHide.Invoke();
}

}  // namespace core
