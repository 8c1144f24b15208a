#pragma once

#include "location/items/item_def_swipe.h"

namespace location {

class SwipeToSwitchItem : public ItemDefSwipe {
 public:
  static void Describe(Type<SwipeToSwitchItem>& type);
  void Initialize(Ref<Location> loc) override;
  void ResetItem() override;
  int InitialIndex() const { return initialIndex; }

  int ItemId = 0;
  /// Its place in the row, from the left.
  int CurrentIndex = 0;

 private:
  int initialIndex = 0;
};

/// A row of items to be put in order. A swipe to the left or right swaps an item with its neighbour.
class SwipeToSwitchItemsControl : public Behaviour {
 public:
  static void Describe(Type<SwipeToSwitchItemsControl>& type);
  void OnFirstFrame() override;

  void SetUpCurrentState();
  void Restart();
  void RegisterItemSwiped(Ref<SwipeToSwitchItem> item, SwipeDirection direction);
  Ref<SwipeToSwitchItem> GetItemByIndex(int index) const;

  virtual void SwichItems(Ref<SwipeToSwitchItem> itemSwiped, Ref<SwipeToSwitchItem> exchangeItem);
  virtual void SwitchItemsAnimation(Ref<SwipeToSwitchItem> itemSwiped, Ref<SwipeToSwitchItem> exchangeItem,
                                    Action OnComplete);
  virtual void PlaySwitchItemsSound() { SoundManager::PlaySound(switchSound); }
  virtual bool CheckForWin();
  virtual void EnableItemsInteraction(bool enable);

  std::vector<Ref<SwipeToSwitchItem>> swipeToSwitchItems;
  std::vector<int> correctOrderedItemsByIds;
  bool disableInteractionAtFinish = true;
  AudioClip switchSound;
  Event<> OnActionFinished;

 protected:
  std::vector<Ref<SwipeToSwitchItem>> currentItemsOrder;

 private:
  void CheckSetUp() const;
  /// In the world.
  float PlaceX(int index) const;
  void OnSwitched();
};

}  // namespace location
