#pragma once

#include "core/debug/debug_data.h"
#include "game/menus/chapters/package_menu.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/map/map_menu.h"
#include "support/game_stage.h"

namespace test {

/// The real game, with the miniature location as its School.
class MenuStage : public GameStage {
 public:
  MenuStage() { UseTrialAsSchool(); }
  ~MenuStage() override { DebugDataContainer::Reset(); }

  void BootAt(LocName next) {
    SaveProgressUpTo(next);
    Boot();
  }

  /// The names of the menus that are up: one, or none during a play.
  static std::string Menu() {
    std::string names;
    for (const Ref<Node>& menu : Find("MainScene/menus")->Children()) {
      if (menu->IsActive()) names += menu->name;
    }
    return names;
  }

  bool Appears(std::string_view path) {
    return WaitUntil([&] { return IsShown(path); }, 10);
  }
  bool MapTakesTaps() {
    return WaitUntil([] { return IsShown("Map_Part_1") && Find<Map>("Map_Part_1")->isInteractionEnabled; }, 10);
  }
  void OpenMapFromMainMenu() {
    Touch("MainMenu/chapters");
    Touch("ChapterMenu/carousel");
  }

  bool PlayBegins(LocName name) {
    const bool hasBegun = Appears(EnumName(name));
    Wait(0.3);
    return hasBegun && Menu().empty();
  }
  static void Quit() { GameManager::shared->BackButtonClicked(); }

  void DismissError() {
    Touch("ErrorInfoDialog/ok");
    Require(WaitUntil([] { return !IsShown("ErrorInfoDialog"); }), "The error dialog stays");
    TakeErrors();
  }
  /// Whether a menu would answer the end of a play.
  static bool IsWaitingForGameEnd() { return GameManager::shared->OnGameEndedEvent.HasListeners(); }
};

}  // namespace test
