/*
 * Loads the JSON map from locations to skins and looks locations up in it. The header loads the
 * map as a member's initial value, so a malformed one throws while the service is being
 * constructed.
 */
#include "core/skins/skin_service.h"

#include "engine/content/content.h"

namespace core {
namespace {

/// Written as its name or as its number.
template <class Enum>
Enum ValueOf(const Json& json, const std::string& path) {
  // The numbers and names come from the enum's name list, so a number without a name is refused
  // too.
  for (const auto& [value, name] : NamesOf(Enum{}).entries) {
    if (json == Json(value) || json == Json(name)) return static_cast<Enum>(value);
  }
  throw ContentError(fmt::format("{}: {} is no {}", path, json.Dump(), NamesOf(Enum{}).type));
}

}  // namespace

CharacterSkin SkinService::GetSkinByLocName(LocName locName) const {
  // If a location is listed twice, the first entry wins.
  const auto info = std::ranges::find(_infos, locName, &LocSkinInfo::_locName);
  return info != _infos.end() ? info->_skin : _defaultSkin;
}

std::vector<LocSkinInfo> SkinService::LoadSkinInfo() {
  const std::string path = fmt::format("config/{}.json", SkinMappingFileName);
  const std::optional<Json> map = Json::Parse(Content::ReadFile(path));
  if (!map || !map->IsArray()) throw ContentError(path + ": not a JSON array");

  std::vector<LocSkinInfo> infos;
  for (const Json& entry : map->Items()) {
    infos.push_back({ValueOf<CharacterSkin>(entry["_skin"], path), ValueOf<LocName>(entry["_locName"], path)});
  }
  return infos;
}

}  // namespace core
