#pragma once

#include "location/location.h"

namespace story::tower {

using namespace location;

/// The old tower on the hill, on Dalvo's side: the gates, the ladder, the room upstairs and its star board.
class LocTheTower : public Location {
 public:
  static void Describe(Type<LocTheTower>& type);

  core::LocName LocName() const override { return core::LocName::TheTower; }
  /// The clue's own music takes the place of the tower's.
  void PlayClueBgMusic();

 private:
  SoundInfo _clueBgMusic;
};

}  // namespace story::tower
