#pragma once

#include <map>

#include "core/config/names.h"
#include "engine/data/json.h"
#include "location/location_base.h"

// A snapshot of a location's objects. The members have the names that its file uses.

namespace location {

/// Local position, Euler angles in degrees, and scale.
struct ItemTransform {
  float x = 0, y = 0, z = 0;
  float rx = 0, ry = 0, rz = 0;
  float sx = 1, sy = 1, sz = 1;
};

struct SR_Info {
  bool hasSr = false;
  int sortOrder = 0;
  int sortLayer = 0;
  /// The picture's name, or "null".
  std::string spriteID;
};

struct ItemState {
  /// Tells the objects of one snapshot apart, and means nothing outside it.
  int goID = 0;
  std::string name;
  bool isActive = true;
  ItemTransform transform;
  std::optional<SR_Info> sr;
};

struct SaveLocData {
  Json ToJson() const;
  static SaveLocData FromJson(const Json& json);

  LocName locName{};
  /// By the object's name. The second and later of one name, in tree order, are "name#2" and so on.
  std::map<std::string, ItemState> itemState;
};

}  // namespace location
