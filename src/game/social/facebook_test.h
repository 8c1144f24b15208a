/*
 * Declares a component that turns a visit to the Facebook page into coins, with two stored flags
 * to mark its progress.
 */
#pragma once

#include "core/coins/resource_manager.h"
#include "core/config/game_config.h"
#include "game/game_base.h"

namespace game {

/// Pays the player, once, for coming back from the game's page.
class FacebookTest : public Behaviour {
 public:
  // RewardIfDue tests only whether these keys exist, so storing even 0 under one would count as
  // set.
  static constexpr const char* JOIN_PRESSED = "JOIN_PRESSED";
  static constexpr const char* HINT_RECEIVED = "HINT_RECEIVED";

  static void Describe(Type<FacebookTest>& type);
  void Construct(ResourceManager& resourceManager, const GameConfig& gameConfig);

  void OnJoinAndGetHintButtonClicked();
  void GetHint();

 private:
  // Covers the player who comes back by a fresh start rather than a resume.
  void OnFirstFrame() override { RewardIfDue(); }
  void OnAppPause(bool isPaused) override;
  void RewardIfDue();

  Ref<ResourceManager> _resourceAbTestFacade;
  const GameConfig* _gameConfig = nullptr;
};

}  // namespace game
