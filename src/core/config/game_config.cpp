/*
 * Loads prices and the chapter table from YAML and answers lookups over the chapters. The
 * `Describe` functions bind keys to members and attach checks, and a hook fills the store and
 * social links from the settings, so those must be available before `Load`. The location lookups
 * treat each chapter as a run of enum values with both ends included.
 */
#include "core/config/game_config.h"

#include "engine/content/content.h"

namespace core {
namespace {

// Pairs a key of the settings' `links` section with the member it fills. The hook in
// `GameConfig::Describe` walks this table, so a new link needs a row here besides its member.
constexpr std::pair<const char*, std::string GameConfig::*> kLinks[] = {
    {"rating_android", &GameConfig::AndroidRatingURI},
    {"rating_ios", &GameConfig::iOSRatingURI},
    {"dalvo_android", &GameConfig::GooglePlay_DALVO_StoreLink},
    {"dalvo_ios", &GameConfig::AppStore_DALVO_Link},
    {"tessiva_android", &GameConfig::GooglePlay_TESSIVA_StoreLink},
    {"tessiva_ios", &GameConfig::AppStore_TESSIVA_Link},
    {"quorrin_android", &GameConfig::GooglePlay_QUORRIN_StoreLink},
    {"quorrin_ios", &GameConfig::AppStore_QUORRIN_Link},
    {"social_page", &GameConfig::FacebookPageLink},
    {"social_photos", &GameConfig::InstagramPageLink},
    {"social_videos", &GameConfig::TikTokPageLink},
};

}  // namespace

void PartInfo::Describe(Type<PartInfo>& type) {
  type.Required("partType", &PartInfo::partType)
      .Required("startLocation", &PartInfo::startLocation)
      .Required("endLocation", &PartInfo::endLocation)
      .Field("packTitle", &PartInfo::packTitle)
      .Field("packInfo", &PartInfo::packInfo)
      .Field("partOverText", &PartInfo::partOverText)
      .Field("partReadyText", &PartInfo::partReadyText)
      .Field("packIcon", &PartInfo::packIcon)
      .Field("lockedIcon", &PartInfo::lockedIcon)
      .Field("questIcon", &PartInfo::questIcon)
      .Field("isNextPartReady", &PartInfo::isNextPartReady)
      .Field("chapterAvailableLocation", &PartInfo::chapterAvailableLocation)
      .Field("IsSideQuest", &PartInfo::IsSideQuest)
      .Field("startQuestDay", &PartInfo::startQuestDay)
      .Field("endQuestDay", &PartInfo::endQuestDay);
  // The count is end - start + 1, so equal ends give 1 and pass, while start 5 with end 4 gives 0
  // and fails.
  type.Check([](PartInfo& part) { Require(part.LocationsCount() > 0, "endLocation comes before startLocation"); });
}

void GameConfig::Describe(Type<GameConfig>& type) {
  type.Required("defaultCoinsCount", &GameConfig::defaultCoinsCount)
      .Required("coinsResourceForSkip", &GameConfig::coinsResourceForSkip)
      .Required("coinsResourceForHint", &GameConfig::coinsResourceForHint)
      .Required("coinsResourceForDetailedHint", &GameConfig::coinsResourceForDetailedHint)
      .Required("coinsResourceForMiniGameHint", &GameConfig::coinsResourceForMiniGameHint)
      .Required("coinsCountForRewarded", &GameConfig::coinsCountForRewarded)
      .Required("finalPartType", &GameConfig::finalPartType)
      .Required("partsInfo", &GameConfig::partsInfo)
      .Required("lastAvailableLoc", &GameConfig::lastAvailableLoc)
      .Field("handDalvo", &GameConfig::handDalvo)
      .Field("handSheriff", &GameConfig::handSheriff)
      .Field("coinsIcons", &GameConfig::coinsIcons)
      .Field("useHintPanelTextColor", &GameConfig::useHintPanelTextColor)
      .Field("hintDefaultTextColor", &GameConfig::hintDefaultTextColor)
      .Field("hintCompletedTextColor", &GameConfig::hintCompletedTextColor);
  // `GetLastLocNameNonQuest` reads the last entry and so needs at least one.
  type.Check([](GameConfig& config) { Require(!config.partsInfo.empty(), "partsInfo is empty"); });
  type.AfterLoad([](GameConfig& config) {
    const Data links = Settings::At("links");
    for (const auto& [key, link] : kLinks) config.*link = links[key].Text();
  });
}

GameConfig GameConfig::Load() { return ReadRecord<GameConfig>(Content::ReadYaml("config/game.yaml")); }

// Finds the first entry of that type. The pointer leads into `partsInfo`, so it is valid only
// while that vector lives and is unchanged.
const PartInfo* GameConfig::GetPartInfo(GamePartType partType) const {
  const auto part = std::ranges::find(partsInfo, partType, &PartInfo::partType);
  return part != partsInfo.end() ? &*part : nullptr;
}

LocName GameConfig::GetLastLocNameNonQuest() const { return partsInfo.at(partsInfo.size() - 1).endLocation; }

std::vector<LocName> GameConfig::GetAllNonQuestLocations() const {
  std::vector<LocName> locations;
  for (const PartInfo& part : partsInfo) {
    if (part.IsSideQuest) continue;
    const int first = static_cast<int>(part.startLocation);
    // Counts through consecutive enum values: start 0 and end 3 add 0, 1, 2 and 3. The result
    // follows the order of the table, and a location shared by two chapters is added twice.
    for (int i = 0; i < part.LocationsCount(); ++i) locations.push_back(static_cast<LocName>(first + i));
  }
  return locations;
}

Sprite GameConfig::GetCharacterHand(CharacterSkin skin) const {
  Log::Info("skin = {}", EnumName(skin));
  // Any skin other than `SheriffDefault` gets the Dalvo hand, and so would a skin added later.
  return skin == CharacterSkin::SheriffDefault ? handSheriff : handDalvo;
}

GamePartType GameConfig::GetPartTypeByLocation(LocName locName) const {
  // Goes by the enum, not by the order of the table, so where two chapters share a location the
  // type that comes first here wins. A type without an entry is passed over.
  for (const GamePartType type : EnumValues<GamePartType>()) {
    const PartInfo* part = GetPartInfo(type);
    if (part && part->startLocation <= locName && locName <= part->endLocation) return type;
  }
  return GamePartType::ComingSoon;
}

// `Part_1` gives `Map_Part_1`, so the key follows the enum's spelling.
std::string GameConfig::GetMapAddressableKey(GamePartType type) { return "Map_" + EnumName(type); }

}  // namespace core
