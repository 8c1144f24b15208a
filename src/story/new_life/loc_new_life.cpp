/*
 * Runs the location's props when the scene calls its handlers and keeps the player's progress in
 * flags the scene can read. Init subscribes to the backpack items and to the clue, whose events
 * set some of those flags. The rest are set by Init itself or by the handlers, on the click or
 * once an animation is over. The flags start out false and, apart from the extinguisher's, are not
 * cleared again.
 */
#include "story/new_life/loc_new_life.h"

#include "location/backpack/item_for_backpack.h"
#include "location/location_utils.h"
#include "story/new_life/item_clue_new_life.h"

namespace story::new_life {

void LocNewLife_::Describe(Type<LocNewLife_>& type) {
  using Self = LocNewLife_;
  type.Base<Location>();
  type.Required("screensController", &Self::screensController).Required("backpack", &Self::backpack);
  type.Required("backpackIcon", &Self::backpackIcon);
  type.Required("enterBtn", &Self::enterBtn).Required("exitBtn", &Self::exitBtn);
  type.Required("handAnim", &Self::handAnim).Required("handPivot", &Self::handPivot);
  type.Required("darkOverlay", &Self::darkOverlay);
  type.Required("book", &Self::book).Required("pen", &Self::pen).Required("box", &Self::box);
  type.Required("laptop", &Self::laptop).Required("notes", &Self::notes);
  type.Required("drawer", &Self::drawer).Required("cassette", &Self::cassette);
  type.Required("compOpener", &Self::compOpener).Required("okButton", &Self::okButton);
  type.Required("coffeeRobotButton", &Self::coffeeRobotButton).Required("coffeeMug", &Self::coffeeMug);
  type.Required("floppyClick", &Self::floppyClick).Required("floppyDrag", &Self::floppyDrag);
  type.Required("backpackCollect", &Self::backpackCollect).Required("extinguisherDrag", &Self::extinguisherDrag);
  type.Required("extinguisherAnim", &Self::extinguisherAnim);
  type.Required("extinguisherTarget", &Self::extinguisherTarget);
  type.Required("extinguisherSmoke", &Self::extinguisherSmoke).Required("fireAnim", &Self::fireAnim);
  type.Required("smokeAboutFire", &Self::smokeAboutFire).Required("smokeScreen1", &Self::smokeScreen1);
  type.Required("smokeScreen1Start", &Self::smokeScreen1Start);
  type.Required("cassetteInBackpack", &Self::cassetteInBackpack);
  type.Required("cassetteDragTarget", &Self::cassetteDragTarget);
  type.Required("floppyDragTarget", &Self::floppyDragTarget).Required("coffeeRobotAnim", &Self::coffeeRobotAnim);
  type.Field("coffeeSound", &Self::coffeeSound).Field("extinguisherSound", &Self::extinguisherSound);
  type.Field("cassetteInsertSound", &Self::cassetteInsertSound).Field("notesMusic", &Self::notesMusic);

  type.Handler("OnFloppyClicked", &Self::OnFloppyClicked);
  type.Handler("OnCoffeeRobotClicked", &Self::OnCoffeeRobotClicked);
  type.Handler("OnExtinguisherPlaced", &Self::OnExtinguisherPlaced);
  type.Handler("OnBackpackCollectClicked", &Self::OnBackpackCollectClicked);
  type.Handler("OnCassettePlaced", &Self::OnCassettePlaced).Handler("ShowSmoke", &Self::ShowSmoke);

  type.Bool("IsLocationInitialized", &Self::isLocationInitialized);
  type.Bool("IsExtinguishAnimFinished", &Self::isExtinguishAnimFinished);
  type.Bool("IsCassetteMovedBackpack", &Self::isCassetteMovedBackpack);
  type.Bool("IsCompAnimFinished", &Self::isCompAnimFinished);
  type.Bool("IsOkClickedFinished", &Self::isOkClickedFinished);
  type.Bool("IsCoffeeRobotClicked", &Self::isCoffeeRobotClicked);
  type.Bool("IsCoffeeRobotAnimFinished", &Self::isCoffeeRobotAnimFinished);
  type.Bool("IsFloppyClicked", &Self::isFloppyClicked);
  type.Bool("IsFloppyMovedBackpack", &Self::isFloppyMovedBackpack);
  type.Bool("IsFloppyClueAnimationFinished", &Self::isFloppyClueAnimationFinished);
  type.Bool("IsBackpackMoveFinished", &Self::isBackpackMoveFinished);
  // The one condition here bound to a method: it asks the clue afresh, and turns false again once
  // the file animation is over.
  type.Bool("IsCompOpened", &Self::IsCompOpened);
}
REGISTER_COMPONENT(LocNewLife_);

void LocNewLife_::Init() {
  Location::Init();
  // The clue item must be an ItemClue_NewLife, since Clue is used below without a test.
  Clue = clueItem.As<ItemClue_NewLife>();
  smokeScreen1->node->SetActive(false);

  // The same node carries the clickable and the ItemForBackpack, and the callback marks the end of
  // the move into the backpack, not the click.
  cassette->node->Get<ItemForBackpack>()->OnMoveToBackpackFinished.Add(this,
                                                                       [this] { isCassetteMovedBackpack = true; });
  floppyClick->node->Get<ItemForBackpack>()->OnMoveToBackpackFinished.Add(this,
                                                                          [this] { isFloppyMovedBackpack = true; });
  coffeeMug->node->SetActive(false);
  coffeeRobotAnim->Loop(IdleAnim);

  Clue->OnFileAnimFinished.Add(this, [this] { isCompAnimFinished = true; });
  Clue->OnOkClickedAction.Add(this, [this] { isOkClickedFinished = true; });
  Clue->OnClueAnimationFinished.Add(this, [this] { isFloppyClueAnimationFinished = true; });
  // Set last, so whoever sees this flag finds the subscriptions already in place.
  isLocationInitialized = true;
}

// Clue is null until Init has run; the answer is false until then.
bool LocNewLife_::IsCompOpened() const { return Clue && Clue->IsCompOpened(); }

void LocNewLife_::OnCoffeeRobotClicked() {
  isCoffeeRobotClicked = true;
  SoundManager::PlaySound(coffeeSound);
  // The mug stays hidden, as Init left it, until this one-off animation ends; the flag, the new
  // idle loop and the mug then change together.
  coffeeRobotAnim->SetAnimation(0, MakeCoffeeAnim, false)->OnComplete.Add(this, [this] {
    isCoffeeRobotAnimFinished = true;
    coffeeRobotAnim->Loop(Idle2Anim);
    coffeeMug->node->SetActive(true);
  });
}

Routine LocNewLife_::OnExtinguisherPlaced() {
  constexpr float kFade = 1.5f, kFireScale = 0.65f, kPuff = 0.25f, kPuffScale = 0.7f;
  constexpr int kPuffs = 8;
  isExtinguishAnimFinished = false;
  extinguisherAnim->SetActive(true);
  SoundManager::PlaySound(extinguisherSound);
  const Ref<SpriteRenderer> fire = fireAnim->node->Get<SpriteRenderer>();
  tween::Fade(smokeAboutFire, 0, kFade);
  tween::Fade(fire, 0, kFade);
  tween::Scale(fireAnim->node, kFireScale, kFade);
  // The one tween waited for: eight legs of 0.25 seconds make 2 seconds, longer than the
  // 1.5-second fades, so the fire has faded before its node is switched off.
  co_await tween::Scale(extinguisherSmoke, kPuffScale, kPuff).Ease(Ease::Linear).Loops(kPuffs, LoopType::Yoyo);

  fireAnim->node->SetActive(false);
  extinguisherAnim->SetActive(false);
  laptop->ItemDefClickOwner()->EnableInteraction(true);
  isExtinguishAnimFinished = true;
}

Routine LocNewLife_::OnCassettePlaced() {
  constexpr float kShareOfInsert = 0.65f, kWithoutClip = 0.5f;
  // With sound off there is nothing to wait for, so the notes appear at once and the music is not
  // started.
  if (!SoundManager::shared || !SoundManager::shared->IsSFXOn()) {
    notes->node->SetActive(true);
    co_return;
  }
  SoundManager::PlaySound(cassetteInsertSound);
  // The music comes in over the tail of the insert sound: a 2-second clip gives a wait of 1.3
  // seconds. With no clip the wait is half a second.
  co_await Seconds(cassetteInsertSound.clip ? cassetteInsertSound.clip.Length() * kShareOfInsert : kWithoutClip);
  notesAudio = SoundManager::PlaySound(notesMusic);
  notes->node->SetActive(true);
  const Ref<ItemDefClick> notesClick = notes->ItemDefClickOwner();
  // The music plays until the notes are placed. A null owner ends the wait too, as its state could
  // not be asked.
  co_await Until([notesClick] { return !notesClick || notesClick->IsPlaced(); });
  notesAudio.Stop();
}

void LocNewLife_::OnBackpackCollectClicked() {
  constexpr float kSeconds = 1;
  const Ref<Node> bag = backpackCollect->node;
  bag->Get<SpriteRenderer>()->sortingLayer = LocationsUtils::TOP_LAYER_ID;
  backpack->node->SetActive(true);
  // Switches off the icon's renderer and not its node, because the bag is about to become that
  // node's child and has to stay visible.
  backpackIcon->SetEnabled(false);
  bag->SetParent(backpackIcon->node);
  tween::Scale(bag, 1, kSeconds).Ease(Ease::InSine);
  // Under its new parent, local 0 is the icon's own position, so bag and icon coincide when they
  // are swapped.
  tween::LocalJump(bag, Vec2(0), 1, 1, kSeconds).OnComplete(this, [this, bag] {
    backpackIcon->SetEnabled(true);
    bag->SetActive(false);
    isBackpackMoveFinished = true;
  });
}

Routine LocNewLife_::ShowSmoke() {
  constexpr float kSeconds = 4, kEnds = 1;
  const Ref<Node> smoke = smokeScreen1->node;
  const Ref<Node> start = smokeScreen1Start->node;
  smoke->SetActive(true);
  tween::Fade(smokeScreen1, 1, kSeconds).From(0).Ease(Ease::InOutSine);
  // The smoke's own pose is the destination: it is read as an argument before From applies the
  // start pose.
  tween::LocalMove(smoke, smoke->LocalPosition(), kSeconds).From(start->LocalPosition()).Ease(Ease::InOutSine);
  tween::Scale(smoke, smoke->LocalScale(), kSeconds).From(start->LocalScale()).Ease(Ease::InOutSine);
  // Returns after 1 second while the 4-second tweens are still running.
  co_await Seconds(kEnds);
}

Routine LocNewLife_::ShowFinalCharacterDialog(Action dialogProcessFinished, bool /*isMonolog*/) {
  dialogProcessFinished();
  // The co_await is what makes this function a coroutine; the report has gone out before it.
  co_await NextFrame();
}

}  // namespace story::new_life
