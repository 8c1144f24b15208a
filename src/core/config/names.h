#pragma once

#include "core/core.h"

// The names and numbers of these values are in saved keys, asset keys and analytics: never change one.

namespace core {

enum class LocName {
  ComingSoon = -1,
  Tutorial,
  AlarmCall,
  DinnerWithFriends,
  Robbery,
  MysteryBegins,
  School,
  Forensic,
  Hospital,
  RadioStation,
  BillsHouse,
  Awakening,
  Archive,
  HermitsHouse,
  TheTower,
  Gates,
  WhoIsWho,
  Part_2_1,
};
ENUM_NAMES(LocName, ComingSoon, Tutorial, AlarmCall, DinnerWithFriends, Robbery, MysteryBegins, School, Forensic,
           Hospital, RadioStation, BillsHouse, Awakening, Archive, HermitsHouse, TheTower, Gates, WhoIsWho, Part_2_1)

/// A chapter of the story.
enum class GamePartType { ComingSoon = -1, Part_1, Part_2 };
ENUM_NAMES(GamePartType, ComingSoon, Part_1, Part_2)

enum class ResourceType { Coins = 0, None = 3 };
ENUM_NAMES(ResourceType, Coins, None)

/// Whose side is being played.
enum class CharacterSkin { DalvoDefault, SheriffDefault };
ENUM_NAMES(CharacterSkin, DalvoDefault, SheriffDefault)

}  // namespace core
