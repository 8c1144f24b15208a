/*
 * Lifts a collected thing out of the scene, holds it up with its name and then sends it to the
 * backpack. `StartShowFX` stores the item and starts `Play`, which awaits `Present`, then a tap on
 * the dark background, then the flight. The tap arrives through `_isCloseClicked`, which the click
 * handler sets and `Play` polls. The caller's callback runs last, after the flight and the end
 * sound.
 */
#include "location/backpack/collect_backpack_item_fx.h"

#include "location/backpack/backpack_item_animator.h"
#include "location/location_utils.h"

namespace location {

void CollectBackpackItemFX::Describe(Type<CollectBackpackItemFX>& type) {
  using Self = CollectBackpackItemFX;
  type.Inject(&Self::Construct).Required("darkBg", &Self::darkBg).Required("glowBg", &Self::glowBg);
  type.Required("itemNameLabel", &Self::itemNameLabel).Required("itemPlace", &Self::itemPlace);
  type.Field("burnMaterial", &Self::burnMaterial).Field("darkBgOpacity", &Self::darkBgOpacity);
  // `Init` takes its click handler's source from this object. The wait in `Play` ends through that
  // handler.
  type.Check([](Self& self) { Require(bool(self.darkBg->node->Get<ClickCatcher>()), "darkBg needs a ClickCatcher"); });
}
REGISTER_COMPONENT(CollectBackpackItemFX);

void CollectBackpackItemFX::StartShowFX(Ref<ItemForBackpack> item, Ref<Backpack> backpack, const std::string& itemName,
                                        bool destroyAfterAnimation, Action onFXFinished) {
  node->SetActive(true);
  _itemIcon = item->node->Get<SpriteRenderer>();
  _backpack = backpack;
  _item = item;
  Init(_itemIcon);

  // `itemPlace` is a marker and stays hidden: its parent takes the item in, and its position and
  // scale say where and how large the item is held up.
  itemPlace->SetActive(false);
  _itemTR->SetParent(itemPlace->Parent());
  itemNameLabel->node->SetActive(false);
  itemNameLabel->SetText(std::string_view(itemName));
  StartRoutine(Play(destroyAfterAnimation, std::move(onFXFinished)));
}

void CollectBackpackItemFX::Init(Ref<SpriteRenderer> itemIcon) {
  constexpr int kItemOrder = 10;
  constexpr float kDepth = -28;
  if (std::exchange(_isInitialized, true)) return;

  _itemTR = itemIcon->node;
  for (const auto& part : _itemTR->GetAllInChildren<Renderer>()) {
    part->SetSorting(LocationsUtils::TOP_LAYER_ID, kItemOrder);
    part->maskInteraction = MaskInteraction::None;
  }
  glowBg->node->SetPosition(itemPlace->Position());
  glowBg->node->SetActive(false);
  darkBg->node->SetPosition(Vec3(Vec2(darkBg->node->Position()), kDepth));
  _closeClicker = darkBg->node->Get<ClickCatcher>();
  _closeClicker->OnClicked.Add(this, [this] { _isCloseClicked = true; });
}

Routine CollectBackpackItemFX::Play(bool destroyAfterAnimation, Action onFXFinished) {
  co_await Present();
  // The catcher already listens while `Present` runs, so a tap during that second and a half has
  // set the flag. Clearing it here means the player must tap again once the name can be read.
  _isCloseClicked = false;
  co_await Until([this] { return _isCloseClicked; });

  itemNameLabel->node->SetActive(false);
  // Neither fade is awaited, so the background clears while the item is already on its way.
  tween::Fade(glowBg, 0, 0.5f);
  tween::Fade(darkBg, 0, 0.5f).From(1);
  _itemTR->SetParent(_itemTR->Parent()->Parent());
  const BackpackItemAnimator animator(_cameraProvider->MainCamera(), _backpack);
  co_await animator.MoveItemToBackpackWaiting(_item, destroyAfterAnimation);

  SoundManager::PlayBackpackEndSound();
  co_await Seconds(0.1);
  _item = {};
  onFXFinished();
}

Routine CollectBackpackItemFX::Present() {
  _closeClicker->EnableInteraction(true);
  tween::Fade(darkBg, darkBgOpacity, 1).From(0);
  _itemIcon->material = burnMaterial;
  // A pivot may lie anywhere, so it is the middle of the picture that goes to the middle of the glow.
  const Vec2 scale = Vec2(itemPlace->LocalScale()) * _item->CollectScaleFactor();
  tween::Scale(_itemTR, scale, 1);
  tween::Jump(_itemTR, itemPlace->Position() - Vec3(_itemTR->box.Centre() * scale, 0), 1, 1, 1);
  SoundManager::PlayBackpackStartSound();
  co_await Seconds(1);

  itemNameLabel->node->SetActive(true);
  glowBg->node->SetActive(true);
  tween::Fade(glowBg, 1, 0.5f).From(0);
  co_await tween::Fade(itemNameLabel, 1, 0.5f).From(0);
}

}  // namespace location
