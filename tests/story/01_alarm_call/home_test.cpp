/*
 * Plays the puzzles of the home by touches, swipes and carried items, and checks what is shown,
 * said and animated. Where a puzzle's own handling is not the point, its finishing method is
 * called directly. Talk has to be skipped before the next touch, and animations are given time to
 * end, so the waits between steps matter.
 */
#include "home_stage.h"
#include "location/items/item_outcome.h"
#include "story/01_alarm_call/remote_controller.h"
#include "story/01_alarm_call/water_glass_controller.h"

namespace test {
namespace {

using namespace story::alarm_call;

class AlarmCallTest : public HomeStage {
 protected:
  // Gives the cloud time to appear and copies its words before they are tapped away.
  std::string MotherSays() {
    Wait(0.5);
    const std::string words = Find<Label>("mother_cloud/voiced_body/message")->Text();
    SkipTalk();
    return words;
  }
  void Pull(std::string_view tape) { Swipe(Where(tape), {0, 3}); }
};

TEST_F(AlarmCallTest, MotherGetsUpForMedicineButNotForWater) {
  Play("AlarmCall");
  // The third touch repeats the second remark, so her last words must stay rather than run out or
  // start over.
  for (const char* word : {"my head", "Fizzy tablets", "Fizzy tablets"}) {
    Touch("mother_hotspot");
    EXPECT_NE(MotherSays().find(word), std::string::npos) << word;
  }
  Carry("water_glass", Where("mother_target"));
  EXPECT_NE(Remark().find("Plain water"), std::string::npos);
  EXPECT_EQ(Playing("mother"), "headache");

  // Does what dropping the tablets into the glass would do.
  Find<WaterGlassController>("glass_target")->OnTabletsDragToWaterGlass();
  EXPECT_FALSE(Shows("water_glass"));
  ASSERT_TRUE(WaitUntil([] { return Shows("glass_medicine"); }));
  // The glass is still carried by its old name, though it is glass_medicine that shows.
  Carry("water_glass", Where("mother_target"));
  // The way out is closed while she gets up.
  EXPECT_FALSE(CanTouch("to_bathroom"));
  ASSERT_TRUE(WaitUntil(IsTalking));
  EXPECT_TRUE(IsNear("mother", Where("mother_standing")));
  EXPECT_NE(MotherSays().find("Much better"), std::string::npos);
  EXPECT_TRUE(CanTouch("wallet"));
}

TEST_F(AlarmCallTest, TheTieIsOnTheLastChannelUntilItIsTaken) {
  Play("AlarmCall");
  const auto remote = Find<RemoteController>("remote");
  remote->OnPowerButtonClicked();
  EXPECT_FALSE(Shows("tv")) << "it has no batteries";
  remote->OnInsertBatteries();
  remote->OnPowerButtonClicked();
  // The channels go round in threes, and the tie must come and go with the magician each time.
  for (const std::string_view channel : {"bird", "magician", "news", "bird", "magician"}) {
    Touch("remote");
    EXPECT_EQ(Playing("tv"), channel);
    EXPECT_EQ(Shows("tie"), channel == "magician");
  }
  Touch("tie");
  EXPECT_EQ(Playing("tv"), "magician_without_ribbon");
  // Three clicks are enough to come round to the magician again, and the tie must not come back
  // with him.
  for (int click = 0; click < 3; ++click) Touch("remote");
  EXPECT_EQ(Playing("tv"), "magician_without_ribbon");
  EXPECT_FALSE(Shows("tie"));
}

TEST_F(AlarmCallTest, TheRemoteTurnsOverByItsLidTooButNotWhileThatIsOff) {
  Play("AlarmCall");
  Touch("remote");
  // Each sideways swipe turns the remote over: to its back, to its front and to its back again,
  // where the lid can be opened.
  for (const bool showsBack : {true, false, true}) {
    Swipe(Where("lid_closed"), {3, 0});
    Wait(0.5);
    EXPECT_EQ(Shows("remote_back"), showsBack);
  }
  Swipe(Where("lid_closed"), {0, 3});
  EXPECT_NE(Remark().find("It slides"), std::string::npos) << "the wrong way gets a remark";
  Swipe(Where("lid_closed"), {0, -3});
  Wait(0.5);
  // The same sideways swipe would have turned it before; with the lid off, the open back must stay
  // in view.
  Swipe(Where("power_button"), {3, 0});
  Wait(0.5);
  EXPECT_TRUE(Shows("lid_open"));
}

TEST_F(AlarmCallTest, DalvosTapeIsRevealedOnlyIfItStaysOut) {
  Play("AlarmCall");
  TouchAndListen("to_tapes");
  const Vec2 home = Where("tape_1");
  Pull("tape_1");
  // Pulling a second tape within the delay sends the first one home, so nothing is revealed.
  Pull("tape_2");
  Wait(1);
  SkipTalk();
  EXPECT_FALSE(Shows("ff_videotape"));
  EXPECT_TRUE(IsNear("tape_1", home));

  Pull("tape_1");
  // Closing the close-up must cancel the reveal as well, even though it is opened again at once.
  Touch("tapes/close_button");
  Touch("to_tapes");
  Wait(1);
  EXPECT_FALSE(Shows("ff_videotape"));
  EXPECT_TRUE(IsNear("tape_1", home));

  Pull("tape_1");
  // Left alone for this long, the tape gives way to the videotape behind it.
  Wait(0.7);
  EXPECT_TRUE(CanTouch("ff_videotape"));
  EXPECT_FALSE(Shows("tape_1"));
}

TEST_F(AlarmCallTest, ATapeTakesASwipeAnywhereOnItsSleeve) {
  Play("AlarmCall");
  TouchAndListen("to_tapes");
  const Vec2 home = Where("tape_3");
  // From the sleeve's foot to the tape's top edge, in units from the tape's middle.
  for (const float below : {2.0f, 1.2f, -0.8f}) {
    // Starts 2 or 1.2 units under the tape's middle, then 0.8 above it, and goes up 2.5 each time.
    Swipe(home - Vec2(0, below), {0, 2.5f});
    Wait(0.7);
    EXPECT_FALSE(IsNear("tape_3", home)) << "a swipe from " << below << " below its middle";
    Remark();
    // Leaving and returning puts the tape back, so the next swipe starts from home again.
    Touch("tapes/close_button");
    Touch("to_tapes");
    Wait(0.5);
    SkipTalk();
  }
}

TEST_F(AlarmCallTest, TheKiteIsFoundAtTheFirstTapOnceInFocus) {
  Play("AlarmCall");
  // Applies the phone book's outcome without playing it, ahead of the walk to the bedroom.
  Find<ItemOutcome>("phone_book")->Restore();
  Go("to_bedroom");
  SkipTalk();
  Touch("telescope");
  Wait(1);
  SkipTalk();
  Find<ItemInter>("focus_wheel")->ActionFinished();
  EXPECT_FALSE(Shows("blur"));
  EXPECT_FALSE(Shows("blur_near")) << "nothing is left out of focus";
  SkipTalk();
  // Touched once only: anything left lying over the kite would take this tap and fail the test.
  Touch("kite");
  EXPECT_TRUE(Find<Findable>("kite")->IsFound());
}

TEST_F(AlarmCallTest, TheBathroomShowsTheCabinetShelvesAsTheCloseUpLeftThem) {
  const auto isOn = [](std::string_view path) { return Find(path)->IsActive(); };
  Play("AlarmCall");
  EXPECT_TRUE(isOn("shelf_box") && isOn("shelf_brush") && !isOn("shelf_box_aside"));
  // Finishing this item moves the box aside but must leave the brush on its shelf.
  Find<ItemInter>("somnella")->ActionFinished();
  Wait(0.6);
  EXPECT_TRUE(!isOn("shelf_box") && isOn("shelf_box_aside") && isOn("shelf_brush"));

  ReleaseLocation();
  // The shelves now have to be rebuilt from the list of found items alone. The toothbrush implies
  // that the box was moved too.
  Play("AlarmCall", {"toothbrush"});
  EXPECT_TRUE(!isOn("shelf_box") && isOn("shelf_box_aside") && !isOn("shelf_brush")) << "after a restart";
}

TEST_F(AlarmCallTest, WithEverythingFoundTheHomeIsRestoredAndThePhoneEndsIt) {
  Play("AlarmCall", {"magnifier", "slipper", "wallet", "tie", "ff_videotape", "drawing", "duck", "nine", "toothbrush",
                     "boomerang", "badge", "key", "kite"});
  // Goes through the location's own list, so an item added there but not named above fails here.
  for (const auto& found : loc->findableItems) EXPECT_FALSE(found->node->IsActive()) << found->node->name;
  EXPECT_TRUE(Shows("mother_standing"));
  EXPECT_FALSE(Shows("mother"));
  EXPECT_EQ(Playing("tv"), "news");
  // The restored television shows the news without having played its sound.
  EXPECT_EQ(std::ranges::count(Sounds(), "tv_news"), 0);

  ASSERT_TRUE(WaitUntil(IsTalking));
  SkipTalk();
  // The phone rings only once the closing talk is over, and answering it starts the last one.
  ASSERT_TRUE(WaitUntil([] { return Playing("phone") == "ring"; }));
  Touch("phone");
  ASSERT_TRUE(WaitUntil(IsTalking));
  SkipTalk();
  EXPECT_TRUE(WaitUntil([this] { return isEnded; }, 1));
}

}  // namespace
}  // namespace test
