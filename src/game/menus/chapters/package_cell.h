#pragma once

#include "core/config/game_config.h"
#include "core/purchases/purchaser.h"
#include "game/widgets/looping_carousel_view.h"

namespace game {

/// What one chapter's card shows.
struct PackageDataAdapter {
  /// In the game's configuration, which outlasts the menus.
  const PartInfo* dataStorage = nullptr;
  bool isUnlocked = false;
  /// Whether the chapter is in this release at all.
  bool isAvailable = false;
  int index = 0;
  /// What would unlock it, if anything.
  const Product* iapProduct = nullptr;
};

/// A chapter's card. The cards ride on an arc, with the middle one highest and largest.
class PackageCell : public CarouselCell<PackageDataAdapter> {
 public:
  static void Describe(Type<PackageCell>& type);
  void Construct(Purchaser& purchaser) { _purchaser = &purchaser; }

  void packageClicked() { OnPackClicked.Invoke(_packGamePartType); }
  void buyButtonClicked() { OnBuyClicked.Invoke(packData.iapProduct); }
  void onBeginDrag() {}
  void onEndDrag() { UpdateTargetAngle(0); }
  void UpdateTargetAngle(float targetAngle) { node->SetAngles({0, 0, targetAngle}); }
  /// The labels follow the language by themselves.
  void OnSelectedLocaleChanged(int locale) {}
  void UpdateTexts() {}

  /// Where it was last put, for whoever debugs the carousel.
  std::string Pos01() const { return fmt::format("name: {}, pos: {}", node->name, lastPosition); }

  Event<GamePartType> OnPackClicked;
  Event<const Product*> OnBuyClicked;

 protected:
  void Refresh(const PackageDataAdapter& data) override;
  void OnVisibilityChanged(bool visibility) override;
  void OnPositionUpdated(float position) override;

 private:
  void Init();

  Ref<Image> icon;
  Ref<Button> button;
  Ref<Label> nameTitle, infoText, priceText;
  Ref<Node> purchaseItem;
  Ref<Node> playIcon;

  GamePartType _packGamePartType = GamePartType::Part_1;
  PackageDataAdapter packData;
  bool isInitialized = false;
  Purchaser* _purchaser = nullptr;
  float lastPosition = 0;
};

class PackageCarouselView : public LoopingCarouselView<PackageDataAdapter, PackageCell> {
 public:
  static void Describe(Type<PackageCarouselView>& type);
};

}  // namespace game
