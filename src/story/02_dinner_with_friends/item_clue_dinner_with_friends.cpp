/*
 * Plays the clue as one scripted scene. `Initialize` hides Phil and his footprints and notes where
 * he stands; `HandleActivation` then walks him in, holds the conversation, walks him out and
 * completes the clue after a closing monologue. Each step waits for the one before it, so the
 * order of the awaits is the order of the scene.
 */
#include "story/02_dinner_with_friends/item_clue_dinner_with_friends.h"

#include "location/location.h"
#include "story/02_dinner_with_friends/text_data_dinner_with_friends.h"

namespace story::dinner_with_friends {

void ItemClue_DinnerWithFriends::Describe(Type<ItemClue_DinnerWithFriends>& type) {
  using Self = ItemClue_DinnerWithFriends;
  type.Base<ItemClue>().Required("fillAnim", &Self::fillAnim).Required("fillNarrative", &Self::fillNarrative);
  type.Required("fillCluePos", &Self::fillCluePos).Field("moveDur", &Self::moveDur);
  type.Required("footprints", &Self::footprints).Required("clueBgMusic", &Self::clueBgMusic);
  type.Field("stepsSound", &Self::stepsSound);
}
REGISTER_COMPONENT(ItemClue_DinnerWithFriends);

void ItemClue_DinnerWithFriends::Initialize(Ref<Location> owner) {
  ItemClue::Initialize(owner);
  // The way out ends here, so this must be read before the first walk moves him.
  fillStartPos = fillAnim->node->LocalPosition();
  footprints->node->SetActive(false);
  fillAnim->node->SetActive(false);
}

Routine ItemClue_DinnerWithFriends::HandleActivation(bool, bool, float) {
  const auto& texts = _location->LocText<TextData_DinnerWithFriends>();
  const Ref<Node> phil = fillAnim->node;
  // Or a tap during a walk would start another line, or open a close-up over him.
  _location->EnableInteraction(false);
  if (SoundManager::shared) SoundManager::shared->PlayLocationBgMusic(clueBgMusic);

  phil->SetActive(true);
  co_await WalkTo(fillCluePos);
  fillAnim->Loop(IdleAnim);
  co_await _narrativeProvider->MakeConversation(
      fillNarrative, true, true, LocationTextExtensions::ConvertToNarrative(texts.PhillDalvoConversation));

  // Mirrors him in x for the walk back; his height and depth keep their scale.
  phil->SetLocalScale(phil->LocalScale() * Vec3(-1, 1, 1));
  footprints->node->SetActive(true);
  // Not awaited: the prints appear while he walks, fully drawn at half of the way, after 1 of the
  // default 2 seconds.
  tween::Fade(footprints, 1, moveDur * 0.5f).From(0).Ease(Ease::Linear);
  co_await WalkTo(fillStartPos);
  phil->SetActive(false);

  co_await _narrativeProvider->ShowMonologWaitForClose(
      LocationTextExtensions::ConvertToNarrative(texts.dalvo_after_phil_leaves_in_clue));
  CompleteClue(true);
}

// Starts the walk and returns its tween for the caller to await. The step sound is stopped by the
// tween's completion, so its handle is copied into the callback and outlives this call.
Tween ItemClue_DinnerWithFriends::WalkTo(Vec2 place) {
  fillAnim->Loop(WalkAnim);
  const AudioHandle steps = SoundManager::PlaySound(stepsSound);
  const Tween walk = tween::LocalMove(fillAnim->node, Vec3(place, 0), moveDur).Ease(Ease::Linear);
  return walk.OnComplete(this, [steps] { steps.Stop(); });
}

}  // namespace story::dinner_with_friends
