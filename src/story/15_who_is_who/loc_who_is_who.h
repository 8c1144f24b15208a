#pragma once

#include "location/location.h"

namespace story::who_is_who {

using namespace location;

/// City hall, the end of the first chapter: the hall, the reception room and the mayor's room.
class LocWhoIsWho : public Location {
 public:
  static void Describe(Type<LocWhoIsWho>& type);

  core::LocName LocName() const override { return core::LocName::WhoIsWho; }

  /// The clue's own tune in place of the location's.
  void PlayClueBgMusic();

  SoundInfo _clueBgMusic;

 protected:
  /// The mayor has had the last word: there is no closing line, and the end is reported at once.
  Routine ShowFinalCharacterDialog(Action dialogProcessFinished, bool isMonolog) override;
};

}  // namespace story::who_is_who
