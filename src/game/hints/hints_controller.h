#pragma once

#include "core/coins/resource_manager.h"
#include "core/config/game_config.h"
#include "game/game_base.h"
#include "game/hud/ui_item_clickable.h"
#include "location/location.h"

namespace game {

class HintButtonPanel;
class HintMarketPanel;
class HintPanelBase;
class HintShownPanel;

/// Decides what a tap on a picture brings up: the offer of a hint, a hint already bought, or coins for sale.
/// At most one of the three panels is up at a time.
class HintsController : public Behaviour {
 public:
  static void Describe(Type<HintsController>& type);
  void Construct(HintsProvider& hintsProvider, ResourceManager& resourceManager, GameConfig& gameConfig);

  void Init(Ref<location::Location> playedLocation) { location = playedLocation; }
  /// Puts every panel away at once, and forgets the location and the tapped item.
  void Reset();

  void HandleItemClicked(Ref<IUIItemClickable> item);
  void CloseCurrentPanel();

  /// Raised by `CloseCurrentPanel`, with the item tapped last.
  Event<Ref<IUIItemClickable>> OnCurrentPanelClosed;
  Ref<location::Location> location;

 private:
  void OnCreated() override;

  void OnUseHintClicked();
  void ShowBoughtHint(Ref<IUIItemClickable> item, int step);
  void OnCoinsObtained();
  void SetCurrentPanel(Ref<HintPanelBase> panel);
  void HideCurrentPanel();
  std::array<Ref<HintPanelBase>, 3> Panels() const;

  Ref<HintButtonPanel> hintButtonPanel;
  Ref<HintShownPanel> hintShownPanel;
  Ref<HintMarketPanel> hintMarketPanel;
  Ref<Node> outsideClickToCloseHintBtn;

  Ref<HintPanelBase> currentPanel;
  Ref<IUIItemClickable> clickedItem;
  HintsProvider* _hintProvider = nullptr;
  Ref<ResourceManager> _resourceManager;
  GameConfig* _gameConfig = nullptr;
};

}  // namespace game
