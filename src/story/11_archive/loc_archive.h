#pragma once

#include "location/location.h"

namespace story::archive {

using namespace location;

/// The federal archive, where the Sheriff looks for whoever made the powder.
class LocArchive : public Location {
 public:
  static void Describe(Type<LocArchive>& type);

  core::LocName LocName() const override { return core::LocName::Archive; }

  /// How many of the hidden objects have been found.
  int GetFoundedItemsCount() const;
};

}  // namespace story::archive
