#pragma once

#include "core/coins/resource_manager.h"
#include "core/config/game_config.h"
#include "core/purchases/iap_data.h"
#include "game/game_base.h"

namespace game {

/// The testers' panel. A run of taps on a hidden button shows it, and the next tap hides it; the debug mode is on for
/// as long as it shows. The counts are the `debug` settings.
class DebugController : public Behaviour {
 public:
  static void Describe(Type<DebugController>& type);
  void Construct(ResourceManager& resourceManager, const GameConfig& gameConfig);

  void ResetState();
  void UpdateDebugPanel();
  void OnDebugConsoleBtnClicked();
  void OnDrawAreaSelected(bool isOn);
  void OnShowCollidersSelected(bool isOn);
  void AddCoinsClicked();

  void ShowRemoveAdsDialog();
  /// These two count as a tap on the hidden button.
  void ShowOTPDialog_500() { ShowOffer(MarketName::Coin_OneTimeOffer500, MarketName::Coin_5); }
  void ShowOTPDialog_1000() { ShowOffer(MarketName::Coin_OneTimeOffer1000, MarketName::Coin_6); }
  void ShowRateDialog();
  void ShowDalvoPromoDialog();
  void ShowFacebookDialog();
  void ShowPartCompleteDialog();
  void ShowPartComingSoon();

 private:
  void ShowOffer(MarketName offer, MarketName comparedWith);
  const PartInfo& Part(GamePartType type) const;

  Ref<Node> debugPanel;
  Ref<Toggle> showAreaToggle, showColliderToggle;
  int clickOnToDebugCounter = 0;
  int addCoinsCounter = 0;

  Ref<ResourceManager> _resourceManager;
  const GameConfig* _gameConfig = nullptr;
};

}  // namespace game
