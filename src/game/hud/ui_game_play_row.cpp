/*
 * Runs the bottom bar through a play. `Init` pairs each findable with the slot of the same index,
 * and taps, finds and scrolling then all work by that index. A tap changes the selection here
 * first and then goes to the hints controller, whose close event comes back to clear the
 * selection. `RevealClue` ends the row's part by sweeping it away, and `ResetUIItemsState` must
 * run before the next `Init`, which adds subscriptions without removing old ones.
 */
#include "core/sound/sound_manager.h"
#include "game/hud/ui_game_play.h"

// The bottom bar: the row of pictures, its selection, and the clue that replaces it.

namespace game {
namespace {

constexpr float kHighlightScale = 1.3f;

}  // namespace

void UIGamePlay::Init(Ref<location::Location> location) {
  const auto& findables = location->findableItems;
  // The comparison is strict because the clue takes the index after the last findable, and
  // selection code looks that index up in `uiItems` too. Twelve findables need thirteen slots, and
  // the clue gets index 12.
  Require(findables.size() < uiItems.size(), location->node->name + " has more hidden objects than the row can hold");
  _location = location;
  _selectedItem = {};
  // `HandSprite` reads `_location`, so this must come after the assignment above.
  const Sprite hand = HandSprite();

  for (size_t i = 0; i < uiItems.size(); ++i) {
    const Ref<UIItemIcon>& slot = uiItems.at(i);
    slot->node->SetActive(i < findables.size());
    if (i >= findables.size()) continue;
    slot->SetUp(findables.at(i), hand);
    slot->OnIconSelected.Add(this, &UIGamePlay::OnItemClicked);
    findables.at(i)->OnItemFound.Add(this, &UIGamePlay::OnItemFound);
  }

  lastItem->onIconSelected.Add(this, &UIGamePlay::OnItemClicked);
  lastItem->SetUp(static_cast<int>(findables.size()), hand);
  lastItem->Hide();
  UpdateDarkOverlays();
  bar->node->SetActive(true);
  NavigateToItem(0);
}

void UIGamePlay::ResetUIItemsState() {
  // Stopping the routines first keeps a waiting `RevealClue` from resuming after `_location` is
  // emptied. Its completion callback is then not called, and the input blocker it raised is lifted
  // by the next `OnEnabled`.
  StopAllRoutines();
  navigatingTween.Kill();
  for (const auto& slot : uiItems) {
    // The findable is reached through the slot, so this goes before the slot is cleared.
    if (slot->Findable) slot->Findable->OnItemFound.Remove(this);
    slot->Clear();
    // Undoes the enlargement of a tutorial highlight that was not reset.
    slot->node->SetLocalScale(1);
  }
  lastItem->onIconSelected.Clear();
  hintsController->Reset();
  // A location can end by itself behind the question.
  doYouWantToQuitDialog->node->SetActive(false);
  _selectedItem = {};
  _location = {};
  papersSkAnim->node->SetActive(false);
}

Sprite UIGamePlay::HandSprite() const { return _gameConfig->GetCharacterHand(_location->CharacterSkin()); }

void UIGamePlay::ShowItems(int startIndex, int endIndex, bool show) {
  for (int i = startIndex; i <= endIndex; ++i) uiItems.at(i)->node->SetActive(show);
}

void UIGamePlay::OnItemFound(Ref<location::Findable> findable, bool) {
  NavigateToItem(findable->Index());
  uiItems.at(findable->Index())->Stamp(HandSprite());
}

// ---- Selection

void UIGamePlay::OnItemClicked(Ref<IUIItemClickable> item) {
  const int index = item->GetItemIndex();
  // The clue's slot is set up with no findable, so `IsLastElement` has to be tested before
  // `Findable` is used.
  if (!item->IsLastElement() && uiItems.at(index)->Findable->IsFound()) return;

  const bool isSecondTap = _selectedItem && _selectedItem->GetItemIndex() == index;
  // On a second tap the slot is not released here; closing the panel below raises the event that
  // makes `OnPanelClosedEvent` do it.
  if (!isSecondTap) Deselect();
  _selectedItem = isSecondTap ? nullptr : item;
  UpdateDarkOverlays();

  if (_selectedItem) {
    hintsController->HandleItemClicked(item);
  } else {
    hintsController->CloseCurrentPanel();
  }
}

void UIGamePlay::OnPanelClosedEvent(Ref<IUIItemClickable> item) {
  if (item) {
    uiItems.at(item->GetItemIndex())->Unselect();
    _selectedItem = {};
  }
  UpdateDarkOverlays();
}

void UIGamePlay::Deselect() {
  if (_selectedItem) uiItems.at(_selectedItem->GetItemIndex())->Unselect();
  _selectedItem = {};
}

void UIGamePlay::UpdateDarkOverlays() {
  // Every slot is darkened first and the selected one is then lit again. With no selection, all of
  // them are lit.
  for (const auto& slot : uiItems) slot->ShowDarkOverlay(bool(_selectedItem));
  if (_selectedItem) uiItems.at(_selectedItem->GetItemIndex())->ShowDarkOverlay(false);
}

void UIGamePlay::HighlightItemForTutorial(int itemIndex) {
  for (const auto& slot : uiItems) slot->ShowDarkOverlay(slot->Index != itemIndex);
  uiItems.at(itemIndex)->node->SetLocalScale(kHighlightScale);
}

void UIGamePlay::ResetTutorialHighlight(int itemIndex) {
  for (const auto& slot : uiItems) slot->ShowDarkOverlay(false);
  uiItems.at(itemIndex)->node->SetLocalScale(1);
}

// ---- Scrolling

float UIGamePlay::ScrollValueOf(int itemIndex) const {
  // For five findables, index 2 gives 2 / 4 = 0.5. With a single findable the divisor is raised to
  // 1, which avoids dividing by zero and gives 0.
  const int lastIndex = static_cast<int>(_location->findableItems.size()) - 1;
  return static_cast<float>(itemIndex) / static_cast<float>(std::max(lastIndex, 1));
}

void UIGamePlay::NavigateToItem(int itemIndex) {
  // A scroll still running would overwrite the new value, for example when an item is found during
  // the opening scroll.
  navigatingTween.Kill();
  bar->SetValue(ScrollValueOf(itemIndex));
}

void UIGamePlay::NavigateToItemAnimated(int itemIndex, float duration, Ease ease, Action finishCallback) {
  navigatingTween.Kill();
  const auto scroll = [this](float value) { bar->SetValue(value); };
  navigatingTween = tween::Value(this, bar->Value(), ScrollValueOf(itemIndex), duration, scroll)
                        .Ease(ease)
                        .OnComplete(std::move(finishCallback));
}

void UIGamePlay::ShowScrollingAllTheElements() {
  // The jump sets the starting point, since the animated scroll begins at the bar's present value.
  NavigateToItem(static_cast<int>(uiItems.size()) - 1);
  NavigateToItemAnimated(0, STARTING_SCROLL_ITEM_DURATION, Ease::OutBack);
}

// ---- The clue

Routine UIGamePlay::RevealClue(Action showingCompleted) {
  EnableCanvasInteraction(false);
  // A picture that stayed selected would jump back onto the empty board when it was let go.
  hintsController->CloseCurrentPanel();
  // Still needed after the call above, which does nothing when no panel is up.
  Deselect();
  UpdateDarkOverlays();
  // Longer than `HIDE_DUR`, so a closing panel has time to go down before the hand appears.
  co_await Seconds(1);

  handCirclingSR->sprite = HandSprite();
  tween::LocalRotateZ(handCircling->node, handEndRotation, 0.4f, Turn::Beyond360)
      .From(handStartRotation)
      .Ease(Ease::Linear);
  co_await Seconds(0.06);
  SweepRowAway();
  co_await Seconds(0.65);

  papersSkAnim->node->SetActive(true);
  // Pose and tracks are reset so that the animation starts afresh each time a clue is revealed.
  papersSkAnim->SetToSetupPose();
  papersSkAnim->ClearTracks();
  papersSkAnim->Play("animation");
  SoundManager::PlaySound(clueSound);
  lastItem->SetUp(lastItem->GetItemIndex(), HandSprite());
  lastItem->Show(bottomPanel->Height());
  co_await Seconds(UIIconLastItem::showHintPanelAnimDuration);

  // Or a drag on the board would scroll the swept pictures back into view.
  ShowItems(0, static_cast<int>(uiItems.size()) - 1, false);
  EnableCanvasInteraction(true);
  showingCompleted();
}

void UIGamePlay::SweepRowAway() {
  SoundManager::PlayItemSwipedSound();
  bar->node->SetActive(false);
  const float outOfSight = 1.2f * Camera::ViewOf(Camera::Interface()).Size().x;
  // Each slot starts 0.04 seconds after the one before. Slot 10 sets off at 0.4 and arrives at
  // 0.95, so in a long row the last pictures are still moving when the note begins to rise.
  for (int i = 0; const auto& slot : uiItems) {
    tween::MoveX(slot->container->node, outOfSight, 0.55f).Ease(Ease::Linear).Delay(0.04f * static_cast<float>(i++));
  }
}

}  // namespace game
