#pragma once

#include "core/config/names.h"

namespace core {

struct LocSkinInfo {
  CharacterSkin _skin;
  LocName _locName;
};

/// Knows whose side each location opens with, and holds the skin of the one being loaded.
class SkinService {
 public:
  static constexpr std::string_view SkinMappingFileName = "loc_skins_map";

  CharacterSkin CurrentSkin() const { return _skin; }
  static CharacterSkin DefaultSkin() { return _defaultSkin; }
  void ChangeSkin(CharacterSkin skin) { _skin = skin; }
  /// The default for a location that the map does not list.
  CharacterSkin GetSkinByLocName(LocName locName) const;

 private:
  static constexpr CharacterSkin _defaultSkin = CharacterSkin::SheriffDefault;

  static std::vector<LocSkinInfo> LoadSkinInfo();

  CharacterSkin _skin = _defaultSkin;
  std::vector<LocSkinInfo> _infos = LoadSkinInfo();
};

}  // namespace core
