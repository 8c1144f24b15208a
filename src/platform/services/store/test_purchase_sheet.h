#pragma once

#include "engine/binding/type.h"
#include "engine/services/store.h"
#include "engine/text/label.h"

namespace platform {

/// Stands where a real store would ask for payment, and says that it charges nothing.
class TestPurchaseSheet : public engine::Component {
 public:
  static void Describe(engine::Type<TestPurchaseSheet>& type);

  /// Over everything. It destroys itself when the player has answered.
  static engine::Ref<TestPurchaseSheet> Open(const engine::Product& product, engine::Action onBuy);

 private:
  void Buy();
  void Cancel() { node->Destroy(); }

  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> price;
  engine::Action onBuy;
};

}  // namespace platform
