#pragma once

#include "support/item_stage.h"

namespace test {

class BillsStage : public ItemStage {
 public:
  /// Plays Billy's house with those objects found, and taps through its opening.
  void Open(const std::vector<std::string>& found = {}) {
    Play("BillsHouse", found);
    SkipTalk();
  }
  /// The same, in the living room, with that view open.
  void OpenLivingRoom(std::string_view view = {}, const std::vector<std::string>& found = {}) {
    Open(found);
    Go("to_kitchen");
    SkipTalk();
    Go("to_living");
    SkipTalk();
    if (view.empty()) return;
    Touch(view);
    SkipTalk();
  }
  void OpenWithCoins(std::string_view view, int coins = 500) {
    Prefs::SetInt(FakeSaver::kCoinsKey, coins);
    OpenLivingRoom(view);
  }
  /// Taps a thing for the backpack, and taps its showing away once it has flown there.
  void TakeIntoBackpack(std::string_view path) {
    Touch(path);
    for (int turn = 0; turn < 20; ++turn) {
      Wait(0.3);
      const Ref<Node> hit = Input::HitTest(Screen::Size() * 0.5f);
      if (!hit || hit->name != "collect_dusk") break;
      Tap(Vec2(0, 1));
    }
  }
  static int Coins() { return Service<ResourceManager>().GetResourceCount(); }

  /// The words of the cloud or panel that is open, once typed out.
  static std::string Said() {
    std::string words;
    for (const auto& label : World::FindAll<Label>()) {
      if (label->node->name == "message" && label->IsRunning()) words += label->VisibleText();
    }
    return words;
  }

  const std::vector<std::string> everything{"bird_whistle", "roller_skate", "tuning_fork", "cookie",
                                            "egg_timer",    "ballerina",    "slipper",     "pressed_flower",
                                            "sheet_music",  "marble"};
};

}  // namespace test
