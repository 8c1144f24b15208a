#pragma once

#include "location/location.h"
#include "story/04_mystery_begins/text_data_mystery_begins.h"

namespace story::mystery_begins {

/// Phil's house, where the stolen radio parts turn up and Dalvo first calls the Sheriff.
class LocMysteryBegins : public Location {
 public:
  static void Describe(Type<LocMysteryBegins>& type) { type.Base<Location>(); }

  core::LocName LocName() const override { return core::LocName::MysteryBegins; }

 private:
  /// The clue's conversation has had the last word.
  Routine ShowFinalCharacterDialog(Action dialogProcessFinished, bool isMonolog) override;
};

}  // namespace story::mystery_begins
