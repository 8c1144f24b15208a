#pragma once

#include <span>

#include "core/config/game_config.h"
#include "core/helpers.h"
#include "game/game_base.h"

namespace game {

/// The player's progress in the preferences. Nothing is cached, and only the count without side quests needs an
/// instance.
class DataLocalSaver : public Object, public IDataSaverHelper {
 public:
  static constexpr const char* LOC_STATE_KEY = "location_state_";
  static constexpr const char* LOC_COMPLETED_KEY = "location_completed_";
  static constexpr const char* TUTORIAL_STARTED_KEY = "tutorial_started";
  static constexpr const char* TUTORIAL_COMPLETED_KEY = "tutorial_completed";
  static constexpr const char* TUTORIAL_FOR_BACKPACK_KEY = "tutorial_for_backpack";
  static constexpr const char* IS_STORE_OPENED_KEY = "store_opened_key";
  static constexpr const char* COINS_COUNT_KEY = "coins_count_key";
  static constexpr const char* AD_REMOVED_KEY = "is_ad_removed";
  static constexpr const char* GAME_RATED_TAG = "is_game_rated";

  static inline Ref<DataLocalSaver> shared;

  void Construct(const GameConfig& gameConfig);

  /// Bit i is set when the hidden object of index i is found.
  static void SaveLocationState(LocName locName, int locState);
  static int GetLocationState(LocName locName);
  static void SaveLocationCompleted(LocName locName, bool isCompleted);
  static bool IsLocationCompleted(LocName locName);

  static void SaveTutorialStarted() { SetPrefValue(TUTORIAL_STARTED_KEY, 1); }
  static bool IsTutorialStarted() { return GetPrefValue(TUTORIAL_STARTED_KEY); }
  static void SaveTutorialCompleted() { SetPrefValue(TUTORIAL_COMPLETED_KEY, 1); }
  static bool IsTutorialCompleted() { return GetPrefValue(TUTORIAL_COMPLETED_KEY); }
  static void SaveStoreOpened() { SetPrefValue(IS_STORE_OPENED_KEY, 1); }
  static bool IsStoreOpened() { return GetPrefValue(IS_STORE_OPENED_KEY); }
  static void SaveRemoveAds() { SetPrefValue(AD_REMOVED_KEY, 1); }
  static bool IsAdsRemoved() { return GetPrefValue(AD_REMOVED_KEY); }
  static void SaveGameRated() { SetPrefValue(GAME_RATED_TAG, 1); }
  static bool IsAppRated() { return GetPrefValue(GAME_RATED_TAG); }

  void SaveBackpackTutorialShown() override { SetPrefValue(TUTORIAL_FOR_BACKPACK_KEY, 1); }
  bool IsBackpackTutorialShown() override { return GetPrefValue(TUTORIAL_FOR_BACKPACK_KEY); }
  void SaveResource(int resourceCount, ResourceType type) override;
  int LoadResource(ResourceType type, int defaultCount) override;

  /// A flag is set only when it is exactly 1.
  static bool GetPrefValue(std::string_view prefName) { return Prefs::GetInt(prefName) == 1; }
  static void SetPrefValue(std::string_view prefName, int value) { Prefs::SetInt(prefName, value); }

  /// The position within the chapter of its first location that is not completed; its length when all are.
  static int GetActiveLocName(const PartInfo& info);
  /// The number of the story's first location that is not completed.
  static int GetActiveLocNameEndToEndIndex();
  /// The same, but at most the count of the locations that are no side quests.
  static int GetActiveLocNameEndToEndIndexNoQuest();
  /// The same, but at most the length of `locs`, whose entries do not matter.
  static int GetActiveLocNameEndToEndIndex(std::span<const LocName> locs);

 private:
  const GameConfig* _gameConfig = nullptr;
};

}  // namespace game
