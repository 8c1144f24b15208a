/*
 * Runs single tutorial steps. A step opens up one item, points at it with the hand and glows,
 * waits for the player, and then takes back what it changed. The shorter overloads fill in
 * defaults and end in the first one, which does the work. The overload for a findable also shows
 * an instruction panel around the step.
 */
#include "game/tutorial/tut_helper.h"

#include "game/dialogs/tutorial_text_extension.h"

namespace game {
namespace {

constexpr float kSecondsAfterAction = 0.5f;

}  // namespace

Routine TutHelper::ShowTutorial(Interactable itemToEnable, HandAnimationPtr handAnim, int itemIndex,
                                Predicate waitWhile, float waitAfter, Glows itemsToHighlight) {
  // An empty item is allowed: the step then only points and waits.
  if (itemToEnable) itemToEnable->EnableInteraction(true);
  // A negative index means that the step has no item in the game's panel, so highlight and
  // navigation are skipped, as is the reset below.
  if (itemIndex >= 0) {
    uiGamePlay->HighlightItemForTutorial(itemIndex);
    uiGamePlay->NavigateToItem(itemIndex);
  }

  co_await tutorial.ShowTutorial(std::move(waitWhile), std::move(handAnim), std::move(itemsToHighlight));
  co_await Seconds(waitAfter);

  // Undoes the preparation only after the wait, so the item stays usable for waitAfter seconds
  // more.
  if (itemIndex >= 0) uiGamePlay->ResetTutorialHighlight(itemIndex);
  if (itemToEnable) itemToEnable->EnableInteraction(false);
}

Routine TutHelper::ShowTutorial(Interactable interactable, HandAnimationPtr handAnim, int itemIndex,
                                Predicate waitWhile, Glows itemsToHighlight) {
  return ShowTutorial(interactable, std::move(handAnim), itemIndex, std::move(waitWhile), kSecondsAfterAction,
                      std::move(itemsToHighlight));
}

Routine TutHelper::ShowTutorial(HandAnimationPtr handAnim, int itemIndex, Predicate waitWhile, Glows itemsToHighlight) {
  // The null item skips both calls of EnableInteraction.
  return ShowTutorial(nullptr, std::move(handAnim), itemIndex, std::move(waitWhile), std::move(itemsToHighlight));
}

Routine TutHelper::ShowTutorial(Ref<location::Findable> findable, LocationText info, bool isPanelOnBottom) {
  ShowInstruction(info, isPanelOnBottom);
  co_await ShowTutorial(findable->ItemDefClickOwner(),
                        std::make_unique<ClickAnimation>(findable->node, loc->handAnim, loc->handPivot),
                        findable->Index(), {findable, [findable] { return !findable->IsCurrentlyFound(); }},
                        {findable->node->Get<story::tutorial::TutItemGlow>()});
  co_await infoPanel->HideWaiting();
}

void TutHelper::ShowInstruction(const LocationText& info, bool isPanelOnBottom) {
  const std::string text = TutorialTextExtension::ConvertToTutorialText(info.LocalizedText);
  // Without a close button the panel stays until the step hides it, so the player cannot lose the
  // instruction halfway.
  infoPanel->ShowPanel(isPanelOnBottom, text, /*enableCloseBtn=*/false, {});
}

}  // namespace game
