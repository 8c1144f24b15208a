/*
 * Fills a chapter's card from the data handed to it and places the card on an arc as the carousel
 * scrolls. Icons, buttons and price are set at every refresh, the title and the info only when the
 * card receives a different chapter.
 */
#include "game/menus/chapters/package_cell.h"

namespace game {
namespace {

/// At the ends of the view.
constexpr float kArcDrop = 250;
constexpr float kSmallestScale = 0.8f;

}  // namespace

void PackageCell::Describe(Type<PackageCell>& type) {
  using C = PackageCell;
  type.Inject(&C::Construct).Required("icon", &C::icon).Required("button", &C::button);
  type.Required("nameTitle", &C::nameTitle).Required("infoText", &C::infoText).Required("playIcon", &C::playIcon);
  type.Required("purchaseItem", &C::purchaseItem).Required("priceText", &C::priceText);
  type.Handler("packageClicked", &C::packageClicked).Handler("buyButtonClicked", &C::buyButtonClicked);
  type.Handler("onBeginDrag", &C::onBeginDrag).Handler("onEndDrag", &C::onEndDrag);
  type.Handler("UpdateTargetAngle", &C::UpdateTargetAngle);
}
REGISTER_COMPONENT(PackageCell);

void PackageCell::Refresh(const PackageDataAdapter& data) {
  // A looping carousel hands its cards from one chapter to another.
  if (data.dataStorage != packData.dataStorage) isInitialized = false;
  packData = data;
  // `dataStorage` must not be null: it is read here and below without a check. `iapProduct` may
  // be.
  _packGamePartType = data.dataStorage->partType;
  if (!isInitialized) Init();

  icon->sprite = data.isAvailable ? data.dataStorage->packIcon : data.dataStorage->lockedIcon;
  playIcon->SetActive(data.isAvailable);
  button->SetInteractable(data.isAvailable && data.isUnlocked);
  nameTitle->node->SetActive(data.isAvailable);
  infoText->node->SetActive(data.isAvailable);
  // The buy item needs a chapter that is available, still locked and has a product; without a
  // product the price is left blank.
  purchaseItem->SetActive(data.isAvailable && !data.isUnlocked && data.iapProduct);
  priceText->SetText(data.iapProduct ? _purchaser->GetPriceForID(data.iapProduct->id) : "");
}

void PackageCell::Init() {
  isInitialized = true;
  nameTitle->SetText(packData.dataStorage->packTitle);
  infoText->SetText(packData.dataStorage->packInfo);
}

void PackageCell::OnPositionUpdated(float position) {
  lastPosition = position;
  // 0 in the middle of the view, 1 at its ends. The cap is for cards beyond the ends, where the
  // root below would be taken of a negative number.
  const float offCentre = std::min(std::abs(2 * position - 1), 1.0f);
  // Follows a circle: at position 0.5 the card is at height 0; at 0.75 `offCentre` is 0.5, which
  // gives about -33.5 and a scale of 0.9; at either end it is -250 and 0.8.
  node->SetLocalPosition(Vec2(node->LocalPosition().x, (std::sqrt(1 - offCentre * offCentre) - 1) * kArcDrop));
  node->SetLocalScale(Vec3(Lerp(1.0f, kSmallestScale, offCentre)));
}

void PackageCell::OnVisibilityChanged(bool visibility) {
  if (!visibility && node->name == "Part_2") Log::Info("++++ OnVisibilityChanged, true, index: {}", Index);
}

void PackageCarouselView::Describe(Type<PackageCarouselView>& type) { type.Base<LoopingCarouselView>(); }
REGISTER_COMPONENT(PackageCarouselView);

}  // namespace game
