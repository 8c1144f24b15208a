#pragma once

#include "location/location.h"
#include "story/02_dinner_with_friends/text_data_dinner_with_friends.h"

namespace story::dinner_with_friends {

/// The Night Owl cafe, where Dalvo waits for Phil at Josie's birthday dinner.
class LocDinnerWithFriends : public Location {
 public:
  static void Describe(Type<LocDinnerWithFriends>& type) { type.Base<Location>(); }

  core::LocName LocName() const override { return core::LocName::DinnerWithFriends; }
  void Init() override;

 private:
  /// The clue has had the last word.
  Routine ShowFinalCharacterDialog(Action dialogProcessFinished, bool isMonolog) override;
  void OnScreenSwitched(int from, int to);

  const TextData_DinnerWithFriends* texts = nullptr;
  bool isCafeEnter = false;
};

}  // namespace story::dinner_with_friends
