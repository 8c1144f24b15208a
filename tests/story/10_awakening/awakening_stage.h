#pragma once

#include "location/backpack/backpack_item_drag.h"
#include "support/item_stage.h"

namespace test {

class AwakeningStage : public ItemStage {
 public:
  /// Plays intensive care with those objects found, and taps through Dalvo's opening in the hall.
  void Open(const std::vector<std::string>& found = {}) {
    Play("Awakening", found);
    SkipTalk();
  }
  /// The same, then over to the Sheriff in front of the hospital.
  void OpenOutside(const std::vector<std::string>& found = {}) {
    Open(found);
    Go("switch_button");
    SkipTalk();
  }

  /// The words of the panel or cloud that is open, once typed out.
  std::string Said() {
    Wait(3);
    std::string words;
    for (const auto& label : World::FindAll<Label>()) {
      if (label->node->name == "message" && label->IsRunning()) words += label->VisibleText();
    }
    return words;
  }
  /// The start of a text in the language shown, enough to tell it from the others.
  static std::string Opening(std::string_view key) {
    return LocalizedString::Named(std::string(key)).Get().substr(0, 24);
  }
  bool Says(std::string_view key) { return Said().find(Opening(key)) != std::string::npos; }

  static bool IsShown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }

  const std::vector<std::string> everything{"thermos",    "umbrella",   "pocket_watch", "token", "pill_bottle",
                                            "light_bulb", "name_badge", "x_ray",        "teddy", "get_well_card"};
};

}  // namespace test
