/*
 * Stages the clue in which a witness walks in and talks. Initialize hides her, Activate closes the
 * zoomed views, and HandleActivation starts WalkIn, which moves her to her place, plays the
 * conversation and hands it the action that completes the clue.
 */
#include "story/03_robbery/item_clue_robbery.h"

#include "location/location.h"
#include "story/03_robbery/text_data_robbery.h"

namespace story::robbery {

void ItemClue_Robbery::Describe(Type<ItemClue_Robbery>& type) {
  using Self = ItemClue_Robbery;
  type.Base<ItemClue>().Required("witnessSkAnim", &Self::witnessSkAnim).Required("witnessClud", &Self::witnessClud);
  type.Field("zoomedStates", &Self::zoomedStates).Field("zoomedStateOpeners", &Self::zoomedStateOpeners);
  type.Required("_exitCatcher", &Self::_exitCatcher);
}
REGISTER_COMPONENT(ItemClue_Robbery);

void ItemClue_Robbery::Initialize(Ref<Location> owner) {
  ItemClue::Initialize(owner);
  witnessSkAnim->node->SetActive(false);
}

void ItemClue_Robbery::Activate() {
  ItemClue::Activate();
  for (const auto& view : zoomedStates) view->SetActive(false);
  for (const auto& opener : zoomedStateOpeners) opener->EnableInteraction(false);
}

// Returns after one frame while WalkIn goes on as a separate routine, so whoever awaits this does
// not wait for the walk or the talk.
Routine ItemClue_Robbery::HandleActivation(bool, bool, float) {
  _exitCatcher->EnableInteraction(false);
  StartRoutine(WalkIn());
  co_await NextFrame();
}

Routine ItemClue_Robbery::WalkIn() {
  const Ref<Node> witness = witnessSkAnim->node;
  witness->SetActive(true);
  witnessSkAnim->Loop(WITNESS_ANIM_WALK);
  // Linear easing keeps her speed even over the 1.6 s to suit the looped walk; idle starts only
  // when the move is done.
  co_await tween::LocalMove(witness, Vec3(0), kWalkSeconds).Ease(Ease::Linear);
  witnessSkAnim->Loop(WITNESS_ANIM_IDLE);

  const auto& lines = _location->LocText<TextData_Robbery>().SheriffAndMssPetersonClueDialog;
  const Action finished{this, [this] { CompleteClue(true); }};
  co_await _narrativeProvider->MakeConversation(witnessClud, true, finished,
                                                LocationTextExtensions::ConvertToNarrative(lines));
}

}  // namespace story::robbery
