/*
 * Drives the archive location partly by touches on named targets and partly by direct calls on its
 * controls, then reads back what is shown, counted or unlocked. Progress is set up through the
 * list of finds handed to Open, At or Play, so a restart is tested by opening with a find already
 * in the list. The terminal has two searches, an early one whose bar reflects the finds and a late
 * one that ends the location, and the clue decides which of them a player meets. Animations and
 * talks take time, so checks follow a Wait, a Step or a WaitUntil, and a talk is skipped before
 * the next touch.
 */
#include "archive_stage.h"
#include "engine/text/utf8.h"
#include "location/backpack/backpack.h"
#include "story/11_archive/archive_pieces.h"
#include "story/11_archive/item_clue_archive.h"
#include "story/11_archive/loc_archive.h"
#include "story/11_archive/safe_dials.h"
#include "story/11_archive/terminal.h"

namespace test {
namespace {

using namespace story::archive;

class ArchiveTest : public ArchiveStage {
 public:
  void Type(std::string_view text) {
    // The cast back to char matters: tolower returns an int, which fmt would print as a number,
    // giving key_98 for 'B' instead of key_b.
    for (const char c : text) Touch(c == ' ' ? "key_space" : fmt::format("key_{}", char(std::tolower(c))));
  }
  /// With everything found, at the terminal once the clue has said its piece.
  void AtTerminalAfterClue() {
    Play("Archive", everything);
    ASSERT_TRUE(WaitUntil([this] { return loc->clueItem->IsClueActivated && IsTalking(); }));
    SkipTalk();
    // The reading room may already be open after the clue's talk, and then its entrance is not
    // walked through again.
    if (!IsShown("reading_room")) Go("to_reading");
    SkipTalk();
    Touch("to_terminal");
    SkipTalk();
  }
  void OpenDatabase() {
    Touch("db_open");
    SkipTalk();
  }
  int ClueStep() const {
    // The clue has no place among the findable items, so it is asked for under the index just past
    // the last of them. The provider counts steps from 0 and the tests from 1: index 1 reads here
    // as step 2.
    return Service<HintsProvider>().GetCurrentStepIndex(loc->LocName(), static_cast<int>(loc->findableItems.size())) +
           1;
  }
};

TEST_F(ArchiveTest, TheGuardWantsAPassAndSaysSoAgainUntilHeHasOne) {
  Open();
  const auto clue = Find<ItemClue_Archive>("clue");
  EXPECT_FALSE(CanTouch("to_reading"));
  for (int tap = 0; tap < 3; ++tap) {
    Touch("guard_spot");
    ASSERT_TRUE(IsTalking());
    // Ending the line here means that the next round's IsTalking can only be due to the new tap.
    SkipTalk();
  }
  EXPECT_EQ(clue->GuardClickCount(), 3);
  // The door and the guard feed the same counter, so three taps on him and one on the door make 4.
  Touch("locked_door");
  SkipTalk();
  EXPECT_EQ(clue->GuardClickCount(), 4) << "the doors send the player to him";
}

TEST_F(ArchiveTest, ThePrinterPrintsAsItsCapAndCartridgesAllow) {
  Open();
  const auto printer = Find<PrinterControl>("print_button");
  // Both counters are hooked up before the first click and are never reset, so the numbers below
  // are running totals.
  const auto printed = Count(printer->OnPrint);
  const auto refused = Count(printer->OnError);
  printer->PrintButtonClicked();
  EXPECT_EQ(*printed, 1) << "the old cartridge prints, badly";
  EXPECT_TRUE(IsShown("smudged_print"));
  EXPECT_FALSE(IsShown("pass_sheet"));
  ASSERT_TRUE(IsTalking()) << "and the Sheriff sees it is no good";
  SkipTalk();
  // From here the cap is open, which alone is enough to refuse a print although the old cartridge
  // is still in.
  Touch("printer_lid");
  printer->PrintButtonClicked();
  EXPECT_EQ(*refused, 1) << "never with the cap open";
  SkipTalk();
  Find<ItemInter>("old_cartridge")->ActionFinished();
  // The cap is dealt with before the next click, so that the second refusal is down to the missing
  // cartridge. The later good print needs no further touch on the cap.
  Touch("printer_open");
  printer->PrintButtonClicked();
  EXPECT_EQ(*refused, 2) << "nor with no cartridge at all";
  SkipTalk();
  // ActionFinished stands for the carried thing having been used on its target, without the drag
  // from the backpack.
  Find<ItemInter>("archive/backpack/cartridge_carried")->ActionFinished();
  printer->PrintButtonClicked();
  EXPECT_EQ(*printed, 2);
  EXPECT_TRUE(IsShown("pass"));
  EXPECT_FALSE(IsShown("smudged_print"));
}

TEST_F(ArchiveTest, ThePassLetsTheSheriffInAndCountsForEverythingBeyondTheGuard) {
  Open();
  // The step before the pass, so that the 2 read for the folder in the loop is a real change.
  EXPECT_EQ(HintStepOf("folder"), 1);
  Find<ItemInter>("archive/backpack/pass_carried")->ActionFinished();
  SkipTalk();
  EXPECT_TRUE(CanTouch("to_reading"));
  EXPECT_TRUE(IsShown("badge"));
  for (const char* name :
       {"spoon", "handcuffs", "cipher", "film", "pin", "folder", "symbol", "photo", "ledger", "cassette"}) {
    EXPECT_EQ(HintStepOf(name), 2) << name;
  }
  // He still answers a tap, but through another target that leaves the pass counter at 0.
  Touch("guard_talker");
  ASSERT_TRUE(IsTalking());
  SkipTalk();
  EXPECT_EQ(Find<ItemClue_Archive>("clue")->GuardClickCount(), 0) << "no more talk of passes";
}

TEST_F(ArchiveTest, AfterARestartTheBadgeKeepsTheDoorOpenAndThePrinterMended) {
  // Only the badge is given, so the open door, the moved cat and the later hint step must be
  // worked out from that find.
  Open({"badge"});
  EXPECT_TRUE(CanTouch("to_reading"));
  EXPECT_FALSE(IsShown("barrier"));
  EXPECT_FALSE(IsShown("cat")) << "she is at her saucer";
  EXPECT_TRUE(IsShown("cat_drinking"));
  EXPECT_EQ(HintStepOf("ledger"), 2);
  Touch("guard_talker");
  SkipTalk();
  EXPECT_EQ(Find<ItemClue_Archive>("clue")->GuardClickCount(), 0);
}

TEST_F(ArchiveTest, TheTerminalTakesUpToTwentyKeysInCapitals) {
  At("to_terminal");
  OpenDatabase();
  const auto terminal = Find<KeyboardControl>("terminal");
  // Deleting from an empty query must leave it empty.
  Touch("key_back");
  EXPECT_EQ(terminal->Query(), "");
  Type("becky");
  EXPECT_EQ(Shown("query_text"), "BECKY");
  // BECKY takes five places, so 15 of these 20 presses are accepted and the last five are dropped.
  // The presses are lower case, so the capitals come from the control and not from the keys.
  for (int key = 0; key < 20; ++key) terminal->KeyboardButtonClicked("x");
  EXPECT_EQ(utf8::Length(terminal->Query()), 20);
  // One deletion from the full 20 leaves 19 characters: the five of BECKY and 14 times X.
  Touch("key_back");
  EXPECT_EQ(terminal->Query(), "BECKYXXXXXXXXXXXXXX");
}

TEST_F(ArchiveTest, TheRightNamesAreTheFullNameTheFirstAndTheSurname) {
  // The comparison is exact. A doubled or trailing blank fails here, so any trimming has to be
  // done by the caller, as the late search does.
  const std::pair<std::string_view, bool> cases[] = {{"BECKY COLE", true},   {"BECKY", true},        {"COLE", true},
                                                     {"BECKY  COLE", false}, {"BECKY COLE ", false}, {"COLA", false}};
  for (const auto& [query, right] : cases) EXPECT_EQ(KeyboardControl::IsRightName(query), right) << query;
}

TEST_F(ArchiveTest, BeforeTheClueARightNameFillsTheBarAsFarAsTheFinds) {
  const Names five{"stamp", "glasses", "film", "pin", "ledger"};
  At("to_terminal", five);
  OpenDatabase();
  Type("becky cole ");
  Touch("search_early");
  EXPECT_TRUE(IsShown("wrong_name")) << "before the clue a trailing blank is a wrong name";
  EXPECT_FALSE(IsShown("loading"));
  // Removes just the trailing blank, which turns the refused query into the accepted BECKY COLE.
  Touch("key_back");
  Touch("search_early");
  ASSERT_TRUE(IsShown("loading"));
  Wait(LoadingScreenControl::kSeconds + 0.3);
  // Five finds and the badge give 6 / 13, about 0.46. The 5.0f keeps the division in floats; with
  // integers it would be 0.
  EXPECT_NEAR(Find("loading_bar")->LocalScale().x, (5.0f + 1) / 13, 0.01f) << "the badge and five more";
  EXPECT_TRUE(IsTalking());
  SkipTalk();
  // A right name is not enough at this stage: the bar goes away and the search falls back to its
  // start page.
  EXPECT_FALSE(IsShown("becky_results"));
  EXPECT_TRUE(IsShown("db_home"));
  EXPECT_FALSE(IsShown("loading"));
}

TEST_F(ArchiveTest, TheBarStopsShortWithNothingFoundAndTheResultsOpenWithEverything) {
  // Runs one early search with the given finds and returns where the bar stopped. The full list is
  // recognised by its size and goes through the clue first, as its talk would otherwise come in
  // between.
  const auto run = [this](const Names& found) {
    if (found.size() == everything.size()) {
      AtTerminalAfterClue();
    } else {
      Open(found);
    }
    const auto bar = Find<LoadingScreenControl>("loading");
    const auto terminal = Find<KeyboardControl>("terminal");
    // The terminal and its page are switched on directly, so both runs reach the same screen
    // whatever path led there.
    Find("terminal")->SetActive(true);
    Find("db_page")->SetActive(true);
    Step(2);
    // A whole word may be passed as one key press; it is appended and put in capitals like a
    // single letter.
    terminal->KeyboardButtonClicked("cole");
    terminal->SearchBtnClickedBeforeClue();
    Wait(LoadingScreenControl::kSeconds + 0.3);
    return bar->Fill();
  };
  // With no finds the bar still shows a small least amount instead of staying empty.
  EXPECT_NEAR(run({}), LoadingScreenControl::kLeastFill, 1e-4);
  // The first location has to be gone before the second run starts another, or Find could meet the
  // old controls.
  ReleaseLocation();
  EXPECT_NEAR(run(everything), 1, 1e-4);
  EXPECT_TRUE(IsShown("becky_results"));
}

TEST_F(ArchiveTest, AfterTheClueTheTrimmedNameEndsTheLocation) {
  AtTerminalAfterClue();
  OpenDatabase();
  Type("cola");
  Touch("search_late");
  ASSERT_TRUE(WaitUntil([] { return IsShown("wrong_name"); }, 3));
  EXPECT_FALSE(IsShown("loading")) << "the wrong name is not hidden behind the bar";
  // COLA loses its last letter and gains "e ", so the query is COLE with a trailing blank. The
  // late search trims it, where the early one would refuse it.
  Touch("key_back");
  Type("e ");
  EXPECT_EQ(ClueStep(), 2);
  Touch("search_late");
  EXPECT_TRUE(IsShown("loading"));
  // Closing is ignored while the bar runs, because the results that follow end the location.
  Touch("terminal/close_button");
  EXPECT_TRUE(IsShown("terminal")) << "the search is not left half way";
  ASSERT_TRUE(WaitUntil([] { return IsShown("becky_results"); }, 3));
  EXPECT_EQ(Find<KeyboardControl>("terminal")->Query(), "COLE");
  EXPECT_EQ(ClueStep(), 3);
  ASSERT_TRUE(WaitUntil(IsTalking, 2));
  SkipTalk();
  EXPECT_TRUE(WaitUntil([this] { return isEnded; }, 3));
}

TEST_F(ArchiveTest, ADialUnlocksWithinItsToleranceAndTheSafeNeedsAllThreeMarks) {
  At("to_safe");
  const auto dial = Find<SafeDial2D>("dial_0");
  // The marks lie at 30, 270 and 60 degrees with about 5 degrees of play: 34.9 still counts for
  // the first and 35.1 does not. An angle of -90 wraps round to 270. Index -1 means that no mark
  // is met.
  const std::pair<float, int> angles[] = {{34.9f, 0}, {25.1f, 0}, {35.1f, -1}, {271, 1}, {-90, 1}, {61, 2}, {180, -1}};
  for (const auto& [angle, index] : angles) {
    dial->SetDialAngle(angle);
    dial->CheckCombination();
    EXPECT_EQ(dial->currentCodeIndex, index) << angle;
    EXPECT_EQ(dial->Unlocked(), index >= 0) << angle;
  }
  const auto safe = Find<ArchiveSafeControl>("safe");
  for (int k = 0; k < 3; ++k) {
    // Dials 0 and 1 both go to 30 and dial 2 to 60. Each is unlocked by itself, but the mark at
    // 270 is not covered.
    Find<SafeDial2D>(fmt::format("dial_{}", k))->SetDialAngle(k == 2 ? 60 : 30);
    Find<SafeDial2D>(fmt::format("dial_{}", k))->CheckCombination();
  }
  safe->CheckForWin();
  EXPECT_FALSE(safe->IsWon()) << "two dials on one mark";
  Find<SafeDial2D>("dial_1")->SetDialAngle(270);
  // No CheckForWin follows this time: the dial's own check is enough to make the safe look for the
  // win.
  Find<SafeDial2D>("dial_1")->CheckCombination();
  EXPECT_TRUE(safe->IsWon());
  ASSERT_TRUE(WaitUntil([] { return IsShown("folder"); }, 3));
}

TEST_F(ArchiveTest, ADialFollowsTheFingerRoundItsMiddle) {
  At("to_safe");
  const Vec2 middle = Where("dial_2");
  Press(middle + Vec2(0, 1.6f));
  for (int step = 1; step <= 6; ++step) {
    // The finger starts straight above the middle, at 90 degrees, and ends at 150. The dial reads
    // the 60 degrees travelled and not the finger's own angle.
    const float angle = glm::radians(90.0f + 10.0f * float(step));
    MoveTo(middle + 1.6f * Vec2(std::cos(angle), std::sin(angle)), 0.05);
  }
  Release();
  Step(2);
  EXPECT_NEAR(Find<SafeDial2D>("dial_2")->DialAngle(), 60, 3);
  EXPECT_TRUE(Find<SafeDial2D>("dial_2")->Unlocked());
}

// The skip's own turns end on the code angles: the win must not play a second time.
TEST_F(ArchiveTest, TheSafesSkipTurnsEachDialTheShortWayAndWinsOnce) {
  At("to_safe");
  const auto frame = Find<MiniGame>("safe");
  const auto wins = Count(frame->OnWon);
  Find<SafeDial2D>("dial_0")->SetDialAngle(350);
  // Mark 0 is at 30 degrees. From 350 that is 40 degrees forward through 0, or 320 back.
  Find<SafeDial2D>("dial_0")->solutionCodeIndex = 0;
  Touch("safe/skip_button");
  // The win is declared at once, while the dials are still turning.
  EXPECT_TRUE(Find<ArchiveSafeControl>("safe")->IsWon());
  Wait(0.3);
  const float midway = Find<SafeDial2D>("dial_0")->DialAngle();
  // Turning the long way would put the angle between 30 and 350 at this moment.
  EXPECT_TRUE(midway > 350 || midway < 30) << "forward through 0, at " << midway;
  Wait(2);
  EXPECT_NEAR(Find<SafeDial2D>("dial_0")->DialAngle(), 30, 0.01);
  EXPECT_NEAR(Find<SafeDial2D>("dial_1")->DialAngle(), 270, 0.01);
  EXPECT_EQ(*wins, 1);
  ASSERT_TRUE(WaitUntil([] { return CanTouch("folder"); }, 3));
}

TEST_F(ArchiveTest, TheSafesRestartSetsTheDialsBack) {
  At("to_safe");
  Find<SafeDial2D>("dial_1")->SetDialAngle(123);
  Touch("safe/restart_button");
  EXPECT_NEAR(Find<SafeDial2D>("dial_1")->DialAngle(), 0, 0.01);
  // Angle 0 is 30 degrees from the nearest mark, so a dial set back is locked.
  EXPECT_FALSE(Find<SafeDial2D>("dial_1")->Unlocked());
}

TEST_F(ArchiveTest, TheSymbolCanBeTakenOnlyUnderTheWholeLight) {
  At("to_painting");
  EXPECT_FALSE(Find<ItemInter>("symbol")->IsInteractionEnabled()) << "it starts locked";
  Find<ItemInter>("archive/backpack/flashlight_carried")->ActionFinished();
  Step(2);
  ASSERT_TRUE(IsShown("flashlight_tool"));
  const Vec2 beam = Where("beam"), symbol = Where("symbol");
  // The tool is gripped at its collider's centre, which need not be where its light falls. Hence
  // the drags move it by the distance from beam to symbol and not to the symbol itself.
  const Vec2 grip = Find<Collider>("flashlight_tool")->Bounds().Centre();
  Drag(grip, grip + (symbol - beam) + Vec2(1.3f, 0));
  EXPECT_FALSE(Find<ItemInter>("symbol")->IsInteractionEnabled()) << "half lit";
  // The tool has moved, so grip and beam are measured again; the remaining drag takes back the 1.3
  // left over.
  const Vec2 now = Find<Collider>("flashlight_tool")->Bounds().Centre();
  Drag(now, now + (symbol - Where("beam")));
  EXPECT_TRUE(Find<ItemInter>("symbol")->IsInteractionEnabled());
  Touch("symbol");
}

TEST_F(ArchiveTest, AfterARestartTheUsedFlashlightStaysOnThePainting) {
  At("to_painting", {"symbol"});
  EXPECT_TRUE(IsShown("flashlight_tool"));
  EXPECT_FALSE(IsShown("symbol"));
  Touch("painting/close_button");
  Go("vault/exit_button");
  ASSERT_TRUE(IsShown("reading_room"));
  EXPECT_FALSE(IsShown("flashlight")) << "nothing to take a second time from the drawer";
  EXPECT_TRUE(IsShown("drawer_open"));
}

TEST_F(ArchiveTest, TheRedBookShowsItsCoverWhileHeld) {
  InReadingRoom();
  const auto book = Find<SpriteRenderer>("red_book");
  const Sprite side = book->sprite;
  Press(Where("red_book"));
  // The book is still pressed here; the swap is looked for a couple of frames later, and again
  // after the release.
  Step(2);
  EXPECT_FALSE(book->sprite == side);
  Release();
  Step(2);
  EXPECT_TRUE(book->sprite == side);
}

}  // namespace
}  // namespace test
