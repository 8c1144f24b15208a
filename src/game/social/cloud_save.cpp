/*
 * Brings a cloud record into the local progress and turns records into JSON and back. Merging
 * never lowers what the player has: completed flags are only set, and the larger number of coins
 * is kept.
 */
#include "game/social/cloud_save.h"

#include "game/save/data_local_saver.h"

namespace game {

void MergeIntoProgress(const GameData& record, const GameConfig& config, ResourceManager& purse) {
  for (const auto& [partType, reached] : record.partAndLocNamePairs) {
    const PartInfo* part = config.GetPartInfo(partType);
    if (!part) continue;
    // `reached` itself is not marked. In a chapter from 10 to 14, a value of 12 completes 10 and
    // 11; 15 or more is cut to 15 and completes all five.
    const int end = std::min(static_cast<int>(reached), static_cast<int>(part->endLocation) + 1);
    for (int number = static_cast<int>(part->startLocation); number < end; ++number) {
      DataLocalSaver::SaveLocationCompleted(static_cast<LocName>(number), true);
    }
  }

  const int coins = purse.GetResourceCount();
  // The purse is emptied and then filled with the larger amount: 50 held and 80 recorded give 80,
  // while 50 and 30 leave 50.
  purse.UseResource(coins);
  purse.AddResource(std::max(coins, record.coins));
  purse.SetResourceForUI(purse.GetResourceCount());
}

Routine GooglePlayCloudSaveManager::LoadGame(std::optional<GameData>* record) {
  record->reset();
  co_return;
}

std::string GooglePlayCloudSaveManager::SerializeGameData(const GameData& data) {
  Json::Array pairs;
  for (const auto& [partType, locName] : data.partAndLocNamePairs) {
    // Chapters and locations are written as numbers, so renumbering either enum would change the
    // meaning of existing records. The keys must match those read in `DeserializeGameData`.
    pairs.emplace_back(Json::Object{{"partType", static_cast<int>(partType)}, {"locName", static_cast<int>(locName)}});
  }
  return Json(Json::Object{{"partAndLocNamePairs", std::move(pairs)}, {"coins", data.coins}}).Dump();
}

GameData GooglePlayCloudSaveManager::DeserializeGameData(std::string_view jsonData) {
  const Json json = Json::Salvage(jsonData);
  GameData data;
  data.coins = json["coins"].AsInt();
  for (const Json& pair : json["partAndLocNamePairs"].Items()) {
    data.partAndLocNamePairs.push_back(
        {static_cast<GamePartType>(pair["partType"].AsInt()), static_cast<LocName>(pair["locName"].AsInt())});
  }
  return data;
}

}  // namespace game
