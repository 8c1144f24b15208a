/*
 * Plays the principal's clue as one long routine, from his dazed talk to the conversation after he
 * wakes. `HandleActivation` stops at two gates: the picture being placed, and the cut-scene
 * reporting its end through `ClueCutSceneFinished`. Lines are spoken one at a time, each waiting
 * for its cloud to close, and `CompleteClue` comes after the last of them.
 */
#include "story/05_school/item_clue_school.h"

#include "location/location.h"
#include "story/05_school/text_data_school.h"

namespace story::school {

void ItemClue_School::Describe(Type<ItemClue_School>& type) {
  using Self = ItemClue_School;
  type.Base<ItemClue>().Required("directorAnim", &Self::directorAnim).Required("pictureDrag", &Self::pictureDrag);
  type.Required("directorCloud", &Self::directorCloud).Field("clueBgMusic", &Self::clueBgMusic);
  type.Field("OnCutSceneReadyToShow", &Self::OnCutSceneReadyToShow);
  type.Handler("ClueCutSceneFinished", &Self::ClueCutSceneFinished);
}
REGISTER_COMPONENT(ItemClue_School);

void ItemClue_School::Initialize(Ref<Location> owner) {
  ItemClue::Initialize(owner);
  directorAnim->Loop(HypnosisIdle);
}

Routine ItemClue_School::ShowWrongSublockDialog() { co_await NextFrame(); }

// None of the activation arguments changes the course of the clue, so they are left unnamed.
Routine ItemClue_School::HandleActivation(bool, bool, float) {
  const auto& texts = _location->LocText<TextData_School>();
  co_await PrincipalSays(texts.principal_says_something_on_clue_in_cycle_dd, TalkDazed, HypnosisIdle);
  co_await _narrativeProvider->ShowMonologWaitForClose(
      LocationTextExtensions::ConvertToNarrative(texts.dalvo_on_clue_after_principal_repeats_about_his_daughter_dd));
  co_await Until([this] { return pictureDrag->IsPlaced(); });

  if (SoundManager::shared) SoundManager::shared->PlayLocationBgMusic(clueBgMusic);
  // Interaction with the location stays off until `ClueCutSceneFinished` is called, so whatever
  // plays the cut-scene must call it at the end or the routine waits here.
  _location->EnableInteraction(false);
  OnCutSceneReadyToShow.Invoke();
  co_await Until([this] { return _isCutsceneFinished; });

  _location->EnableInteraction(true);
  directorAnim->Loop(Idle);
  co_await PrincipalSays(texts.principal_wakes_up_after_showing_him_photo_dd, Talk, Idle);
  // Dalvo asks and the principal answers, in turn; he talks while his cloud is open.
  for (std::size_t i = 0; i < texts.dalvoAndSheriffWTalk.size(); ++i) {
    const LocationText& line = texts.dalvoAndSheriffWTalk[i];
    // Even indexes are Dalvo's and odd ones the principal's: of four lines, 0 and 2 are asked and
    // 1 and 3 answered.
    if (i % 2 == 1) {
      co_await PrincipalSays(line, Talk, Idle);
    } else {
      co_await _narrativeProvider->MakeConversation(directorCloud, true, false,
                                                    {LocationTextExtensions::ConvertToNarrative(line)});
    }
  }
  CompleteClue(true);
}

// The pose to return to is passed in because it depends on the moment: `HypnosisIdle` before the
// photograph, `Idle` once he is awake.
Routine ItemClue_School::PrincipalSays(const LocationText& line, const char* talk, const char* after) {
  directorAnim->Loop(talk);
  co_await directorCloud->ShowWaitForClose(LocationTextExtensions::ConvertToNarrative(line));
  directorAnim->Loop(after);
}

}  // namespace story::school
