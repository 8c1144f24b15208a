#pragma once

#include "core/config/names.h"
#include "engine/draw/drawing.h"
#include "engine/text/localized_string.h"

namespace core {

/// One chapter: a run of locations, with its card and its closing words.
struct PartInfo {
  static void Describe(Type<PartInfo>& type);

  int LocationsCount() const { return static_cast<int>(endLocation) - static_cast<int>(startLocation) + 1; }

  GamePartType partType = GamePartType::Part_1;
  LocalizedString packTitle;
  LocalizedString packInfo;
  LocalizedString partOverText;
  LocalizedString partReadyText;
  Sprite packIcon;
  Sprite lockedIcon;
  Sprite questIcon;
  bool isNextPartReady = true;
  LocName chapterAvailableLocation = LocName::Tutorial;
  /// Both included.
  LocName startLocation = LocName::Tutorial;
  LocName endLocation = LocName::Tutorial;
  bool IsSideQuest = false;
  int startQuestDay = 0;
  int endQuestDay = 0;
};

/// Prices, chapters, colours and links.
struct GameConfig {
  static void Describe(Type<GameConfig>& type);
  /// From `config/game.yaml`, with the links of the settings.
  static GameConfig Load();

  /// Null when the table lacks it.
  const PartInfo* GetPartInfo(GamePartType partType) const;
  /// The end of the table's last chapter.
  LocName GetLastLocNameNonQuest() const;
  std::vector<LocName> GetAllNonQuestLocations() const;
  Sprite GetCharacterHand(CharacterSkin skin) const;
  /// `ComingSoon` for a location of no chapter.
  GamePartType GetPartTypeByLocation(LocName locName) const;
  static std::string GetMapAddressableKey(GamePartType type);

  Sprite handDalvo;
  Sprite handSheriff;
  int defaultCoinsCount = 0;
  int coinsResourceForSkip = 0;
  int coinsResourceForHint = 0;
  int coinsResourceForDetailedHint = 0;
  /// At 0 the hint is free, and its button has no badge.
  int coinsResourceForMiniGameHint = 0;
  int coinsCountForRewarded = 0;
  /// The last chapter and the last location of this release.
  GamePartType finalPartType = GamePartType::Part_1;
  std::vector<PartInfo> partsInfo;
  LocName lastAvailableLoc = LocName::Tutorial;
  Sprite coinsIcons;
  Color useHintPanelTextColor;
  Color hintDefaultTextColor;
  Color hintCompletedTextColor;

  std::string AndroidRatingURI;
  std::string iOSRatingURI;
  std::string AppStore_DALVO_Link;
  std::string GooglePlay_DALVO_StoreLink;
  std::string AppStore_TESSIVA_Link;
  std::string GooglePlay_TESSIVA_StoreLink;
  std::string GooglePlay_QUORRIN_StoreLink;
  std::string AppStore_QUORRIN_Link;
  std::string FacebookPageLink;
  std::string InstagramPageLink;
  std::string TikTokPageLink;
};

}  // namespace core
