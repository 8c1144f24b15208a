/*
 * Holds the steps that the tests of this story part share: reaching the hall, the phone or the
 * pet, and dialling key by key. The Open helpers build on Enter, which starts the play anew, and
 * close the lines that come up on the way.
 */
#pragma once

#include "engine/text/locale.h"
#include "location/gestures/click_catcher.h"
#include "support/item_stage.h"

namespace test {

class MysteryStage : public ItemStage {
 public:
  // The chosen language outlives a test, so it is put back here, even when a check has failed
  // midway.
  ~MysteryStage() override { Locale::Select("en"); }

  /// In the hall, as a resumed play with those finds: any find indoors leaves the front door open.
  void Enter(const std::vector<std::string>& found = {"valve"}) {
    Play("MysteryBegins", found);
    Go("to_hall");
    SkipTalk();
  }
  void OpenPhone(const std::vector<std::string>& found = {"valve"}) {
    Enter(found);
    Touch("to_phone");
    Wait(0.5);
    SkipTalk();
  }
  void OpenPet() {
    Enter();
    Go("to_room");
    SkipTalk();
    Touch("to_tamagotchi");
    Wait(0.5);
    SkipTalk();
  }

  void Dial(std::string_view number) {
    for (const char key : number) Touch(KeyOf(key));
  }
  // Turns a character into the name of its key: '4' gives "key_4", and the two signs have names of
  // their own.
  static std::string KeyOf(char key) {
    if (key == '*') return "key_star";
    if (key == '#') return "key_hash";
    return std::string("key_") + key;
  }
  static std::string Display() { return Find<Label>("display")->Text(); }
  static bool IsShown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }
  bool IsOnSheriffsSide() const { return loc->sublocsController->ActiveSubLoc()->SublocType() == SublocType::Sheriff; }
};

}  // namespace test
