#pragma once

#include "game/game_base.h"
#include "game/hud/ui_item_clickable.h"
#include "location/finding/findable.h"

namespace game {

/// The pinned picture of one hidden object.
class UIItemIcon : public Behaviour, public IUIItemClickable {
 public:
  static void Describe(Type<UIItemIcon>& type);

  void SetUp(Ref<location::Findable> findable, const Sprite& handSprite);
  /// Forgets its hidden object and its listeners.
  void Clear();

  /// Pops up or drops back, and reports the tap. A found object's picture does not answer.
  void clicked();
  /// Back to rest at once.
  void Unselect();
  void ShowDarkOverlay(bool show) { darkOverlay->SetActive(show); }

  /// The hand comes and stamps it; pin and mark change as the stamp lands.
  void Stamp(const Sprite& handSprite);
  void handStamped() { UpdateItem(); }
  void handAnimFinished() { hand->node->SetActive(false); }
  void UpdateItem();

  int GetItemIndex() const override { return Index; }
  void ClickOnItem() override { clicked(); }
  bool IsLastElement() const override { return false; }

  /// Holds all that is seen of it.
  Ref<Rect> container;
  Event<Ref<IUIItemClickable>> OnIconSelected;
  Ref<location::Findable> Findable;
  int Index = 0;
  bool IsPopped = false;

 private:
  Ref<Rect> hand;
  Ref<Image> handImage, itemImage, pinImage, markImage;
  Sprite pinRed, pinGreen;
  /// For an object found in this run of the location, and for one found only in an earlier, completed run.
  Sprite markActive, markPassive;
  Ref<Node> darkOverlay;
  Ref<Animator> animator;

  bool isPopping = false;
  Vec2 originPos{0};
  float originAnchoredY = 0;
};

}  // namespace game
