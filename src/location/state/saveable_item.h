#pragma once

#include "location/location_base.h"

namespace location {

class Findable;

struct SaverState {
  static void Describe(Type<SaverState>& type);
  void CompleteState() const { StateRelatedActions.Invoke(); }

  /// Only for the reader.
  std::string StateName;
  Event<> StateRelatedActions;
};

/// The traces that finding a hidden object leaves in the scene, to be made again when the play is resumed:
///
///     duck: {use: hidden_object, SaveableItem: [curtain_shut.Hide, curtain_open.Show]}
class SaveableItem : public Component {
 public:
  static void Describe(Type<SaveableItem>& type);
  void Construct(Ref<Findable> findable) { FindableItem = findable; }

  /// Once, and after those of a saveable item on the parent object.
  void CompleteRelatedState();
  /// Runs the states, and takes the hidden object away if it is found.
  void CompleteSelf();

  /// The object's own unless given.
  Ref<Findable> FindableItem;
  std::vector<SaverState> states{{"Setup", {}}};
  bool Completed = false;
};

/// For a state to call: puts an object where it ends up.
class SaveableItemFinalState : public Component {
 public:
  static void Describe(Type<SaveableItemFinalState>& type);
  void SetFinalState() { _item->SetLocalPosition(_finalLocalPosition); }

  /// Its own object unless given.
  Ref<Node> _item;
  Vec3 _finalLocalPosition{0};

 private:
  void FinishLoading();

  /// A mark that stands for the position.
  Ref<Node> place;
};

/// On a location: when it starts, restores the traces of every object that is already found.
class LocationStateSaver : public Behaviour {
 public:
  static void Describe(Type<LocationStateSaver>& type);

  void SetItems(std::vector<Ref<SaveableItem>> newItems) { items = std::move(newItems); }
  void CompleteItemsRelatedStates();

 private:
  void OnFirstFrame() override { StartRoutine(RestoreWhenInitialized()); }
  Routine RestoreWhenInitialized();

  /// Unless the scene lists them, all below it that have a hidden object.
  std::vector<Ref<SaveableItem>> items;
};

}  // namespace location
