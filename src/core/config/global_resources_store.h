#pragma once

#include "core/core.h"
#include "engine/content/instantiate.h"
#include "engine/draw/drawing.h"
#include "engine/draw/material.h"

namespace core {

struct LocaleToPresetInfo {
  static void Describe(Type<LocaleToPresetInfo>& type);

  std::string localeCode;
  Material materialPreset;
};

/// What all locations share.
struct GlobalResourcesStore {
  static void Describe(Type<GlobalResourcesStore>& type);
  /// From `config/global_resources.yaml`.
  static GlobalResourcesStore Load();

  void SetLocationsConstraint(Ref<Node> bottomPoint, Ref<Node> topPoint);
  /// The material of text in that language, or null.
  const Material* GetMaterialPreset(std::string_view localeCode) const;

  /// Plays where a hidden object is found.
  Template collectFindableFX;
  /// Objects of the interface between which a location is fitted. Set by the main scene.
  Ref<Node> TopPointOfLocation;
  Ref<Node> BottomPointOfLocation;
  Sprite sublocIconDalvo;
  Sprite sublocIconSheriff;
  float MainCamDefaultZPos = -40;
  float MainCamDefaultSize = 13;
  std::vector<core::LocaleToPresetInfo> LocaleToPresetInfo;
};

}  // namespace core
