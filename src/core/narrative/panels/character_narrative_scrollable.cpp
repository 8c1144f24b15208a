/*
 * Shows the main character's voiced lines through one of two scrolling bodies, for dialog or
 * monolog. ShowDialog and ShowMonolog choose the body and the label, and ShowNarrative opens the
 * panel and starts the body. The body's events lead back here: when its text is shown the portrait
 * goes idle, and when it closes the panel hides.
 */
#include "core/narrative/panels/character_narrative_scrollable.h"

#include "core/narrative/voiced/narrative_cloud_scrollable.h"
#include "engine/ui/image.h"

namespace core {

void CharacterNarrative_Scrollable::Describe(Type<CharacterNarrative_Scrollable>& type) {
  using Self = CharacterNarrative_Scrollable;
  type.Base<CharacterNarrativeBase>().Required("_narrativeCloudDialog", &Self::_narrativeCloudDialog);
  type.Required("_narrativeCloudMonolog", &Self::_narrativeCloudMonolog);
  type.Handler("OnNarrativeButtonClicked", &Self::OnNarrativeButtonClicked);
}
REGISTER_COMPONENT(CharacterNarrative_Scrollable);

void CharacterNarrative_Scrollable::OnCreated() {
  for (const auto& body : {_narrativeCloudDialog, _narrativeCloudMonolog}) {
    body->OnNarrativeClose.Add(this, &CharacterNarrative_Scrollable::Hide);
    body->OnNarraiveShown.Add(this, &CharacterNarrative_Scrollable::ShowIdleAnim);
  }
}

void CharacterNarrative_Scrollable::ShowDialog(Narrative narrative, bool isLeft, Action closeCallbackAction) {
  _currentCloud = _narrativeCloudDialog;
  ShowNarrative(std::move(narrative), messageDialogText, isLeft, closeCallbackAction);
}

void CharacterNarrative_Scrollable::ShowMonolog(Narrative narrative, Action closeCallbackAction) {
  _currentCloud = _narrativeCloudMonolog;
  ShowNarrative(std::move(narrative), messageMonologText, true, closeCallbackAction);
}

void CharacterNarrative_Scrollable::ShowNarrative(Narrative narrative, Ref<Label> message, bool isLeft,
                                                  Action closeCallbackAction) {
  closeCallback.Add(closeCallbackAction);
  Open(_currentCloud->node->Get<Image>(), message, isLeft);
  ShowSpeakingAnim();
  // The body is started after Open, which activates its node by fading in its image. It gets no
  // callback, because its close event already leads to Hide, which runs closeCallback.
  _currentCloud->Show(std::move(narrative));
}

void CharacterNarrative_Scrollable::OnNarrativeButtonClicked() {
  // A tap in the first half second is ignored. Later, a tap while the line is still being revealed
  // skips to its end, and a tap on a line that is fully shown closes the panel.
  if (!isCloseButtonOn) return;
  if (_currentCloud->IsCurrentNarrativeShown()) return Hide();
  ShowIdleAnim();
  _currentCloud->SkipNarrative();
}

}  // namespace core
