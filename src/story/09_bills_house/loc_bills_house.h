#pragma once

#include "core/sound/sound_info.h"
#include "location/location.h"

namespace story::bills_house {

using namespace location;

/// Billy's house past the bridge, where the boy who mixed the tune has shut himself in.
class LocBillsHouse : public Location {
 public:
  static void Describe(Type<LocBillsHouse>& type);

  core::LocName LocName() const override { return core::LocName::BillsHouse; }

  /// For the scene: the clue's own music takes the place of the house's.
  void PlayClueBgMusic();

 private:
  SoundInfo _clueBgMusic;
};

}  // namespace story::bills_house
