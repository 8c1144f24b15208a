/*
 * Loads shared assets and camera defaults from YAML and holds two scene nodes that are filled in
 * later, at run time.
 */
#include "core/config/global_resources_store.h"

#include "engine/content/content.h"

namespace core {

void LocaleToPresetInfo::Describe(Type<LocaleToPresetInfo>& type) {
  type.Required("localeCode", &LocaleToPresetInfo::localeCode)
      .Required("materialPreset", &LocaleToPresetInfo::materialPreset);
}

// The two location points have no key here: they are live nodes, handed over through
// `SetLocationsConstraint`.
void GlobalResourcesStore::Describe(Type<GlobalResourcesStore>& type) {
  type.Field("collectFindableFX", &GlobalResourcesStore::collectFindableFX)
      .Field("sublocIconDalvo", &GlobalResourcesStore::sublocIconDalvo)
      .Field("sublocIconSheriff", &GlobalResourcesStore::sublocIconSheriff)
      .Field("MainCamDefaultZPos", &GlobalResourcesStore::MainCamDefaultZPos)
      .Field("MainCamDefaultSize", &GlobalResourcesStore::MainCamDefaultSize)
      .Field("LocaleToPresetInfo", &GlobalResourcesStore::LocaleToPresetInfo);
}

GlobalResourcesStore GlobalResourcesStore::Load() {
  return ReadRecord<GlobalResourcesStore>(Content::ReadYaml("config/global_resources.yaml"));
}

void GlobalResourcesStore::SetLocationsConstraint(Ref<Node> bottomPoint, Ref<Node> topPoint) {
  BottomPointOfLocation = bottomPoint;
  TopPointOfLocation = topPoint;
}

const Material* GlobalResourcesStore::GetMaterialPreset(std::string_view localeCode) const {
  // The code must match exactly, so `en` does not find an entry for `en-US`, and the first of
  // equal entries wins. The type needs `core::` because the member of the same name hides it here.
  const auto preset = std::ranges::find(LocaleToPresetInfo, localeCode, &core::LocaleToPresetInfo::localeCode);
  // Points into the vector, so the result lasts only while the store lives and its list is
  // unchanged.
  return preset != LocaleToPresetInfo.end() ? &preset->materialPreset : nullptr;
}

}  // namespace core
