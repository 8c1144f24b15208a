/*
 * Walks twice through the main menu, the other games, the chapters and the map, and writes a
 * numbered set of screenshots to be judged by eye, as it expects nothing itself. The passes differ
 * in progress, window width and locale.
 */
#include "engine/text/locale.h"
#include "support/game_stage.h"
namespace test {
class Look : public GameStage {};
TEST_F(Look, All) {
  for (int pass : {0, 1}) {
    SaveProgressUpTo(pass ? LocName::Part_2_1 : LocName::MysteryBegins);
    Boot();
    Screen::Resize(pass ? Vec2(1500, 1080) : Vec2(480, 1080));
    Locale::Select(1 - pass);
    // The second pass writes its third picture as s1_c.png, so the passes do not overwrite each
    // other.
    const auto shot = [&](std::string n) { Shot(fmt::format("/tmp/menus/s{}_{}.png", pass, n)); };
    Wait(1);
    shot("a");
    Touch("sealed_chapters");
    Wait(1);
    Find<Group>("MainMenu");
    Find("main_panel")->SetActive(false);
    Find("other_games")->SetActive(true);
    Step(2);
    shot("b");
    Touch("other_games/back");
    Touch("chapters");
    Wait(0.5);
    if (pass) { Drag({4, 0}, {-5, 0}); Wait(1); }
    shot("c");
    if (pass) { Drag({4, 0}, {-5, 0}); Wait(1); }
    Tap(Vec2(0, 0));
    WaitUntil([] { return IsShown("Map_Part_1"); });
    Wait(1.15);
    shot("d");
    Wait(3);
    shot("e");
  }
}
}
