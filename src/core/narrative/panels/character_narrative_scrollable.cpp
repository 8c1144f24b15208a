#include "core/narrative/panels/character_narrative_scrollable.h"

#include "core/narrative/voiced/narrative_cloud_scrollable.h"
#include "engine/ui/image.h"

namespace core {

void CharacterNarrative_Scrollable::Describe(Type<CharacterNarrative_Scrollable>& type) {
  using Self = CharacterNarrative_Scrollable;
  type.Base<CharacterNarrativeBase>().Required("narrativeCloudDialog", &Self::narrativeCloudDialog);
  type.Required("narrativeCloudMonolog", &Self::narrativeCloudMonolog);
  type.Handler("OnNarrativeButtonClicked", &Self::OnNarrativeButtonClicked);
}
REGISTER_COMPONENT(CharacterNarrative_Scrollable);

void CharacterNarrative_Scrollable::OnCreated() {
  for (const auto& body : {narrativeCloudDialog, narrativeCloudMonolog}) {
    body->OnNarrativeClose.Add(this, &CharacterNarrative_Scrollable::Hide);
    body->OnNarraiveShown.Add(this, &CharacterNarrative_Scrollable::ShowIdleAnim);
  }
}

void CharacterNarrative_Scrollable::ShowDialog(Narrative narrative, bool isLeft, Action closeCallbackAction) {
  currentCloud = narrativeCloudDialog;
  ShowNarrative(std::move(narrative), messageDialogText, isLeft, closeCallbackAction);
}

void CharacterNarrative_Scrollable::ShowMonolog(Narrative narrative, Action closeCallbackAction) {
  currentCloud = narrativeCloudMonolog;
  ShowNarrative(std::move(narrative), messageMonologText, true, closeCallbackAction);
}

void CharacterNarrative_Scrollable::ShowNarrative(Narrative narrative, Ref<Label> message, bool isLeft,
                                                  Action closeCallbackAction) {
  closeCallback.Clear();
  closeCallback.Add(closeCallbackAction);
  Open(currentCloud->node->Get<Image>(), message, isLeft);
  ShowSpeakingAnim();
  currentCloud->Show(std::move(narrative));
}

void CharacterNarrative_Scrollable::OnNarrativeButtonClicked() {
  if (!isCloseButtonOn) return;
  if (currentCloud->IsCurrentNarrativeShown()) return Hide();
  ShowIdleAnim();
  currentCloud->SkipNarrative();
}

}  // namespace core
