#pragma once

#include "location/items/item_inter.h"

namespace location {

/// What changes in the picture when the item beside it finishes, said once for both the play and the restart.
/// `fade` goes along with the item's final move, and the rest follows it.
class ItemOutcome : public Component {
 public:
  static void Describe(Type<ItemOutcome>& type);

  /// Leaves things at once as the item left them in an earlier play, without sounds or events. What it gave the player
  /// has been taken since, so that is neither shown nor enabled.
  void Restore();

  std::vector<Ref<Node>> hide;
  std::vector<Ref<Node>> show;
  /// Faded out, then hidden.
  std::vector<Ref<Node>> fade;
  std::vector<Ref<IInteractable>> enable;

 private:
  void Attach();
  void OnFinished();
  void Apply();

  Ref<ItemInter> item;
};

}  // namespace location
