/*
 * Stages a radio call between two characters. `Setup` dresses the overlay for the side that sees
 * it, then `ShowTalk` switches it on, plays the call sound and waits for the conversation to end.
 * Both public routines differ only in the side that they pass to `Setup`.
 */
#include "location/talk/walkie_talkie.h"

namespace location {

void WalkieTalkieLocService::Describe(Type<WalkieTalkieLocService>& type) {
  using Self = WalkieTalkieLocService;
  type.Inject(&Self::Constr).Required("narrative_1", &Self::narrative_1).Required("narrative_2", &Self::narrative_2);
  type.Required("charIconSr_1", &Self::charIconSr_1).Required("charIconSr_2", &Self::charIconSr_2);
  type.Required("charIcon_1", &Self::charIcon_1).Required("charIcon_2", &Self::charIcon_2);
  type.Field("bgSr", &Self::bgSr).Field("charBg_1", &Self::charBg_1).Field("charBg_2", &Self::charBg_2);
  type.Field("callSound", &Self::callSound);
}
REGISTER_COMPONENT(WalkieTalkieLocService);

Routine WalkieTalkieLocService::ShowForDalvo(bool speaksFirst, Action onComplete, std::vector<Narrative> narratives) {
  // This comes before the overlay is switched on, so the faces of the previous call do not show.
  Setup(true);
  co_await ShowTalk(speaksFirst, std::move(onComplete), std::move(narratives));
}

Routine WalkieTalkieLocService::ShowForSheriff(bool speaksFirst, Action onComplete, std::vector<Narrative> narratives) {
  Setup(false);
  co_await ShowTalk(speaksFirst, std::move(onComplete), std::move(narratives));
}

void WalkieTalkieLocService::Setup(bool isChar_1) {
  if (bgSr) bgSr->sprite = isChar_1 ? charBg_1 : charBg_2;
  // The first face is the one that the call is shown for. For Dalvo that is `charIcon_1`; for the
  // sheriff the two pictures change places and both are mirrored.
  charIconSr_1->sprite = isChar_1 ? charIcon_1 : charIcon_2;
  charIconSr_2->sprite = isChar_1 ? charIcon_2 : charIcon_1;
  charIconSr_1->flipX = charIconSr_2->flipX = !isChar_1;
}

Routine WalkieTalkieLocService::ShowTalk(bool speaksFirst, Action onComplete, std::vector<Narrative> narratives) {
  node->SetActive(true);
  SoundManager::PlaySound(callSound);
  // The cloud of whoever begins goes first. If `speaksFirst` is false, the conversation opens in
  // `narrative_2`, beside the other character's face.
  co_await _narrativeProvider->MakeConversation(speaksFirst ? narrative_1 : narrative_2,
                                                speaksFirst ? narrative_2 : narrative_1, std::move(narratives));
  // This runs while the overlay is still up; it is hidden after the call returns.
  onComplete();
  node->SetActive(false);
}

void WalkieTalkie::Describe(Type<WalkieTalkie>& type) {
  type.Shorthand("narrativeCloud").Required("narrativeCloud", &WalkieTalkie::narrativeCloud);
}
REGISTER_COMPONENT(WalkieTalkie);

}  // namespace location
