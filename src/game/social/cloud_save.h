#pragma once

#include "core/coins/resource_manager.h"
#include "core/config/game_config.h"
#include "game/game_base.h"

// The record of a player's progress, and the places where a cloud service would be connected. None is.

namespace game {

/// The location that the player has reached in a chapter: those before it are completed.
struct GamePartTypeLocNamePair {
  GamePartType partType = GamePartType::Part_1;
  LocName locName = LocName::Tutorial;

  bool operator==(const GamePartTypeLocNamePair&) const = default;
};

struct GameData {
  static GameData GetTestValues() { return {{{GamePartType::Part_1, LocName::Tutorial}}, 50}; }

  std::vector<GamePartTypeLocNamePair> partAndLocNamePairs;
  int coins = 0;

  bool operator==(const GameData&) const = default;
};

/// Takes the better of the record and this device: no completion is undone and no coin is lost.
void MergeIntoProgress(const GameData& record, const GameConfig& config, ResourceManager& purse);

struct GooglePlayServicesManager {
  /// A real sign-in must call back, also when it fails.
  static void LogInToGooglePlay(Action /*OnAuthenticationCompleted*/) {}
  static void LogInToGooglePlayManually() {}

  static inline bool ConnectedToGooglePlay = false;
};

struct GooglePlayCloudSaveManager {
  static constexpr const char* fileName = "_player_save";

  static void SaveGame(const GameData&) {}
  /// To be awaited by whoever holds `record`.
  static Routine LoadGame(std::optional<GameData>* record);

  static std::string SerializeGameData(const GameData& data);
  /// What is missing or damaged reads as zero.
  static GameData DeserializeGameData(std::string_view jsonData);
};

}  // namespace game
