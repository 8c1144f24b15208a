#pragma once

#include "location/sides/subloc_switcher.h"
#include "support/item_stage.h"

namespace test {

class RadioStage : public ItemStage {
 public:
  /// Plays the radio station with those objects found, and taps through its opening.
  void Open(const std::vector<std::string>& found = {}) {
    Play("RadioStation", found);
    SkipTalk();
  }
  /// The same, on the Sheriff's side, in his music room, with that view open.
  void OpenMusicRoom(std::string_view view = {}, const std::vector<std::string>& found = {}) {
    Open(found);
    Go("switch_button");
    SkipTalk();
    if (view.empty()) return;
    Touch(view);
    SkipTalk();
  }

  /// The words of the cloud or panel that is open, once typed out.
  static std::string Said() {
    std::string words;
    for (const auto& label : World::FindAll<Label>()) {
      if (label->node->name == "message" && label->IsRunning()) words += label->VisibleText();
    }
    return words;
  }

  static bool IsShown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }

  const std::vector<std::string> everything{"gold_record", "umbrella",  "stopwatch",  "stamp",
                                            "videotape",   "metronome", "headphones", "bee",
                                            "postcard",    "cassette",  "teddy",      "pick"};
};

}  // namespace test
