/*
 * Registers the archive location and counts its found objects afresh on each call, so there is no
 * stored tally to keep in step.
 */
#include "story/11_archive/loc_archive.h"

#include "location/finding/findable.h"

namespace story::archive {

void LocArchive::Describe(Type<LocArchive>& type) { type.Base<Location>(); }
REGISTER_COMPONENT(LocArchive);

int LocArchive::GetFoundedItemsCount() const {
  return static_cast<int>(
      std::ranges::count_if(findableItems, [](const Ref<Findable>& item) { return item->IsFound(); }));
}

}  // namespace story::archive
