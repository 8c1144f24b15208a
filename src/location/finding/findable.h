#pragma once

#include "core/camera/camera_provider.h"
#include "core/config/global_resources_store.h"
#include "location/hints/hint_steps.h"

namespace location {

class ItemDefClick;

/// One of the objects that the player is asked to find. The `ItemDefClick` beside it takes the tap.
class Findable : public Behaviour {
 public:
  static void Describe(Type<Findable>& type);
  void Construct(CameraProvider& cameraProvider, GlobalResourcesStore& globalResourcesStore);

  /// `finalParent` is the location's root, under which the found effect plays.
  void Initialize(int index, bool isFound, Ref<Node> finalParent);
  void SetCurrentlyFound(bool value) { isCurrentlyFound = value; }
  void SetHintsTracker(Ref<location::HintsTracker> tracker) { hintsTracker = tracker; }

  void Collect();
  /// Lifts it out of its screen and over everything else.
  void PrepareForCollecting();

  int Index() const { return index; }
  /// In this play or an earlier one.
  bool IsFound() const { return isFound; }
  /// Found, and shown as found in this play.
  bool IsCurrentlyFound() const { return isCurrentlyFound; }
  Ref<location::HintsTracker> HintsTracker() const { return hintsTracker; }
  Ref<ItemDefClick> ItemDefClickOwner() const { return itemDefClickOwner; }
  const Sprite& UIIconSprite() const { return uiIcon; }

  /// The `itemName` of its row of hints; the object's own name unless given.
  std::string itemName;
  float finalFxScaleFactor = 1;
  Sprite uiIcon;

  /// With whether it had not been found before.
  Event<Ref<Findable>, bool> OnItemFound;
  Event<> OnInitialized;

 private:
  static constexpr const char* B = "_B";

  Routine ShowFoundEffect();

  Ref<location::HintsTracker> hintsTracker;
  int index = 0;
  bool isFound = false;
  bool isCurrentlyFound = false;
  Ref<ItemDefClick> itemDefClickOwner;
  Ref<Node> _finalParent;
  GlobalResourcesStore* _globalResourcesStore = nullptr;
};

}  // namespace location
