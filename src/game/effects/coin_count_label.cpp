#include "core/coins/resource_manager.h"
#include "engine/text/label.h"
#include "game/game_base.h"

namespace game {

/// Keeps its object's label at the count that the player is shown, which lags while coins are in flight.
class CoinCountLabel : public Component {
 public:
  static void Describe(Type<CoinCountLabel>& type) { type.Needs<Label>().Inject(&CoinCountLabel::Construct); }
  void Construct(ResourceManager& resourceManager) { purse = resourceManager; }

 private:
  void OnCreated() override {
    purse->OnResourceCountChanged.Add(this, [this](int, ResourceType) { Refresh(); });
    Refresh();
  }
  void Refresh() { node->Get<Label>()->SetText(std::to_string(purse->GetResourceCountForUI())); }

  Ref<ResourceManager> purse;
};
REGISTER_COMPONENT(CoinCountLabel);

}  // namespace game
