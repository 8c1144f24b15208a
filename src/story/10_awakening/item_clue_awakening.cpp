/*
 * Runs the clue as one long routine that waits for the player's placements, plays the cut-scene,
 * stands the character up and holds the final talk before completing the clue. Item callbacks and
 * scene handlers work beside it: they set flags and animations, and the routine polls those flags.
 * The rope's two swipe items are switched separately, by what has been placed in and on the
 * bucket.
 */
#include "story/10_awakening/item_clue_awakening.h"

#include "core/sound/sound_manager.h"
#include "location/location.h"
#include "story/10_awakening/text_data_awakening.h"

namespace story::awakening {

void ItemClue_Awakening::Describe(Type<ItemClue_Awakening>& type) {
  using Self = ItemClue_Awakening;
  type.Base<ItemClue>().Inject(&Self::Construct);
  type.Required("phillAnim", &Self::phillAnim).Required("philNarrative", &Self::philNarrative);
  type.Required("cassette", &Self::cassette).Required("player", &Self::player);
  type.Required("headphones", &Self::headphones);
  type.Required("ropeWithBucketSwipe", &Self::ropeWithBucketSwipe);
  type.Required("ropeSwiperIfNoBucket", &Self::ropeSwiperIfNoBucket);
  type.Required("headphonesFromBP", &Self::headphonesFromBP);
  type.Required("bucketWithHeadphones", &Self::bucketWithHeadphones);
  type.Field("OnDalvoTalkedOnClue", &Self::OnDalvoTalkedOnClue);
  type.Required("camPhilZoomTarget", &Self::camPhilZoomTarget).Field("bgMusicOnClue", &Self::bgMusicOnClue);
  type.Required("cutSceneGO", &Self::cutSceneGO);
  type.Handler("CutSceneFinished", &Self::CutSceneFinished);
  type.Handler("OnCassetteDropped", &Self::OnCassetteDropped);
  type.Handler("UpdateRopeInteraction", &Self::UpdateRopeInteraction);
  type.Bool("IsMusicStarted", &Self::IsMusicStarted).Bool("IsCutSceneFinished", &Self::IsCutSceneFinished);
}
REGISTER_COMPONENT(ItemClue_Awakening);

void ItemClue_Awakening::Initialize(Ref<Location> owner) {
  ItemClue::Initialize(owner);
  phillAnim->SetAnimation(0, Idle, true);
  // The cassette's side comes through OnCassetteDropped, so the check runs after either item and
  // their order is free.
  headphones->OnActionFinishedCallback.Add(this, &ItemClue_Awakening::CheckMusic);
  headphonesFromBP->OnActionFinishedCallback.Add(this, &ItemClue_Awakening::UpdateRopeInteraction);
  bucketWithHeadphones->OnActionFinishedCallback.Add(this, &ItemClue_Awakening::UpdateRopeInteraction);
}

void ItemClue_Awakening::CutSceneFinished() {
  Log::Info("CutSceneFinished called: ");
  _isCutSceneFinished = true;
}

void ItemClue_Awakening::CheckMusic() {
  // Headphones alone give the pose without music, and a cassette alone changes nothing. Once set,
  // the flag is never cleared, so the routine can't miss it.
  if (headphones->IsPlaced() && cassette->IsPlaced()) {
    _isMusicStarted = true;
    phillAnim->SetAnimation(0, IdleMusic, true);
  } else if (headphones->IsPlaced()) {
    phillAnim->SetAnimation(0, IdleNoMusic, true);
  }
}

bool ItemClue_Awakening::IsRigged(const Ref<ItemDefDrag>& inBucket, const Ref<ItemDefSwipe>& bucket) {
  return inBucket->IsPlaced() && bucket->IsPlaced();
}

void ItemClue_Awakening::UpdateRopeInteraction() {
  // Both have to be placed, and either one finishing runs this again. The two swipes exclude each
  // other: the bucket's rope only gains or loses its interaction, while the other's whole node
  // comes and goes.
  const bool rigged = IsRigged(headphonesFromBP, bucketWithHeadphones);
  ropeWithBucketSwipe->EnableInteraction(rigged);
  ropeSwiperIfNoBucket->node->SetActive(!rigged);
}

Routine ItemClue_Awakening::HandleActivation(bool, bool, float) {
  // Input is off for the second in which the eyes open, and back on before the monologue, which is
  // waited for until it is closed.
  _location->EnableInteraction(false);
  phillAnim->SetAnimation(0, IdleOpenEyes, true);
  co_await Seconds(1);
  _location->EnableInteraction(true);
  co_await _narrativeProvider->ShowMonologWaitForClose(
      LocationTextExtensions::ConvertToNarrative(_location->LocTextData().clueReady));
  OnDalvoTalkedOnClue.Invoke();

  // These conditions are states, not events: one that already holds passes at once, so the player
  // may place the things in any order though the waits stand in a row.
  co_await Until([this] { return cassette->IsPlaced(); });
  co_await Until([this] { return player->IsPlaced(); });
  co_await Until([this] { return _isMusicStarted; });

  co_await Seconds(1);
  // From here input stays off through the cut-scene and the standing up, until the standing idle
  // pose begins.
  _location->EnableInteraction(false);
  co_await _cameraProvider->CameraFocuser().FocusOnPositionWaiting(camPhilZoomTarget);
  // The camera is reset without a wait, just before the cut-scene's node is shown.
  _cameraProvider->CameraFocuser().ResetCamera();
  cutSceneGO->SetActive(true);
  if (SoundManager::shared) SoundManager::shared->StopLocationBgMusic();
  // Only the CutSceneFinished handler ends this wait; if the scene doesn't call it, the clue stays
  // here with input off.
  co_await Until([this] { return _isCutSceneFinished; });

  cutSceneGO->SetActive(false);
  co_await Seconds(0.7f);
  // The flag is shared with the callback, which may outlive this routine's own variables if the
  // routine is stopped before the animation completes.
  const auto isUp = std::make_shared<bool>(false);
  phillAnim->SetAnimation(0, StandingUp, false)->OnComplete.Add(this, [isUp] { *isUp = true; });
  co_await Until([isUp] { return *isUp; });

  if (SoundManager::shared) SoundManager::shared->PlayLocationBgMusic(bgMusicOnClue);
  phillAnim->SetAnimation(0, StandingUpIdle, true);
  _location->EnableInteraction(true);
  co_await Conversation();
  // Conversation sets this as its last act, so after the wait above it holds already.
  co_await Until([this] { return isDalvoTalkedToPhil; });
  CompleteClue(true);
}

Routine ItemClue_Awakening::Conversation() {
  co_await Seconds(1);
  co_await _narrativeProvider->MakeConversation(
      philNarrative, false,
      LocationTextExtensions::ConvertToNarrative(_location->LocText<TextData_Awakening>().dalvoAndPhilTalk));
  isDalvoTalkedToPhil = true;
}

}  // namespace story::awakening
