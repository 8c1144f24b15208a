/*
 * Plays the story from the porch door to the end of the call by touches, swipes and waits, and
 * judges it by what is shown, said, heard or hinted. The finds handed to Play or Enter set how far
 * the play has come: none leaves the door shut, "valve" has it open, and "bell" puts the call in
 * the past. Waits add up within a test, so a changed delay in the game also shifts the checks that
 * come later. Sounds() hands over what was heard since it was last asked, so some tests call it
 * once just to discard earlier sounds.
 */
#include "mystery_stage.h"
#include "story/04_mystery_begins/call_controller.h"
#include "story/04_mystery_begins/door_controller.h"
#include "story/04_mystery_begins/first_switch_manager.h"
#include "story/04_mystery_begins/phone.h"
#include "story/04_mystery_begins/phonebook.h"

namespace test {
namespace {

using namespace story::mystery_begins;

class MysteryBeginsTest : public MysteryStage {
 public:
  static Ref<DoorController> Door() { return Find<DoorController>("porch"); }
  static Ref<Phone> ThePhone() { return Find<Phone>("phone"); }
  /// Dials, and waits out the pause and the dots.
  void DialAndWait(std::string_view number) {
    Dial(number);
    // The sum is the same as in the wrong-number test, where 1 + 0.5 + 1.65 seconds pass before
    // the busy line is read. After it the call has either begun or been refused.
    Wait(3.15);
  }
};

TEST_F(MysteryBeginsTest, OnlyAQuickDoubleKnockBringsPhilsMotherOut) {
  Play("MysteryBegins");
  Touch("door_closed");
  Wait(0.5);
  Touch("door_closed");
  Wait(0.3);
  EXPECT_FALSE(Door()->IsOpened()) << "the knocks were too far apart";
  Wait(0.5);
  EXPECT_NE(Remark(), "") << "a knock that goes unanswered is remarked on";

  // This knock comes 0.3 + 0.5 = 0.8 seconds after the last one, longer than the 0.5 that has just
  // failed, so it starts a new pair. The next follows after 0.3 and completes it.
  Touch("door_closed");
  Wait(0.3);
  Touch("door_closed");
  EXPECT_TRUE(Door()->IsOpened());
  EXPECT_EQ(HintStepOf("glove"), 2);
  // The door goes first and the mother comes later: at 0.6 seconds neither is in view, and by 1.1
  // she is walking in.
  Wait(0.6);
  EXPECT_FALSE(IsShown("door_closed"));
  EXPECT_FALSE(IsShown("phils_mom"));
  Wait(0.5);
  EXPECT_EQ(Find<Rig>("phils_mom")->AnimationName(), "walk");
  EXPECT_TRUE(WaitUntil(IsTalking));
  EXPECT_EQ(Remark().substr(0, 12), "Good evening") << "Dalvo speaks first, and no remark on the knock comes between";
  SkipTalk();
  EXPECT_EQ(Find<Rig>("phils_mom")->AnimationName(), "walk2");
  EXPECT_TRUE(WaitUntil([] { return !IsShown("phils_mom"); }, 2));
  EXPECT_TRUE(CanTouch("to_hall"));
  // The closed door is hidden by now and cannot be touched, so the handler is called directly,
  // twice with no time between, which is as quick as a double knock can be.
  Door()->OnDoorClick();
  Door()->OnDoorClick();
  Wait(2);
  EXPECT_FALSE(IsShown("phils_mom")) << "an open door opens no more";
}

TEST_F(MysteryBeginsTest, AResumedPlayHasTheDoorOpenAndTheSwitcherOnlyOnceTheSheriffHasFoundSomething) {
  Play("MysteryBegins");
  EXPECT_FALSE(IsShown("switch_button")) << "the switcher is earned by the call";
  EXPECT_FALSE(CanTouch("to_hall"));
  // Each play is released before the next one starts, so that the lookups by name find the new
  // location's nodes.
  ReleaseLocation();

  Play("MysteryBegins", {"valve"});
  EXPECT_FALSE(IsShown("door_closed"));
  EXPECT_FALSE(IsShown("phils_mom"));
  EXPECT_TRUE(CanTouch("to_hall"));
  EXPECT_FALSE(IsShown("switch_button"));
  ReleaseLocation();

  Enter({"bell"});
  EXPECT_TRUE(IsShown("switch_button"));
  EXPECT_FALSE(IsShown("phonebook"));
  EXPECT_TRUE(CanTouch("book_open"));
  EXPECT_FALSE(Find<ClickCatcher>("to_phone")->IsInteractionEnabled()) << "the call has been made";
}

TEST_F(MysteryBeginsTest, ThePhonebookTurnsBetweenItsCoversAndShowsTheLanguageOfTheMoment) {
  Enter({"kite"});
  Touch("book_open");
  Wait(0.5);
  SkipTalk();
  Sounds();
  // A positive way swipes to the right and turns back, a negative one turns forward. For turn(-1)
  // the finger starts 1 to the right of the pages' middle and travels 2.5 to the left, ending 1.5
  // past it.
  const auto turn = [this](float way) {
    Swipe(Where("pages") + Vec2(-way, 0), {2.5f * way, 0});
    Wait(0.3);
    return Find<Phonebook>("phonebook_view")->CurrentPage();
  };
  EXPECT_EQ(turn(1), 0);
  EXPECT_EQ(Sounds(), Names{}) << "nothing lies before the first page";
  EXPECT_EQ(turn(-1), 1);
  EXPECT_EQ(turn(-1), 2);
  EXPECT_EQ(Find<Label>("number_1")->Text(), "46203");
  Locale::Select("es");
  // The book is open at page 2 while the language changes, and one step is enough for its labels
  // to follow, without turning a page.
  Step();
  EXPECT_EQ(Find<Label>("number_1")->Text(), "46230");
  EXPECT_EQ(Find<Label>("name_1")->Text(), "Oficina del sheriff");
  EXPECT_EQ(turn(-1), 3);
  // Going from page 0 to 3 makes three sounds. Of the next two turns, the one at page 3 is silent
  // and the one back to 2 sounds, which leaves a single name for the last check.
  EXPECT_EQ(Sounds(), Names(3, "page_turn"));
  EXPECT_EQ(turn(-1), 3);
  EXPECT_EQ(turn(1), 2);
  EXPECT_EQ(Sounds(), Names{"page_turn"}) << "nothing lies past the last page";
}

TEST_F(MysteryBeginsTest, TheNumberToDialIsTheOneThatThePhonebookShowsAfterAChangeOfLanguage) {
  OpenPhone();
  // The language changes after the phone has been opened, so the number has to be looked up when
  // it is dialled. The English number is then refused, and its busy line must pass before the keys
  // work again.
  Locale::Select("es");
  DialAndWait("46203");
  EXPECT_EQ(Display(), "OCUPADO");
  Wait(1);
  EXPECT_TRUE(ThePhone()->CanType());
  DialAndWait("46230");
  EXPECT_TRUE(IsShown("call_line")) << "the Spanish book's number rings the Sheriff";
  EXPECT_FALSE(IsShown("phone_zoom"));
}

TEST_F(MysteryBeginsTest, ASignOnlyOpensOrClosesANumberAndAlwaysSounds) {
  OpenPhone();
  const struct {
    const char* keys;
    const char* typed;
  } cases[]{{"*", "*"}, {"4*", "4"}, {"46*2#", "462"}, {"4620#", "4620#"}};
  for (const auto& [keys, typed] : cases) {
    Sounds();
    Dial(keys);
    EXPECT_EQ(ThePhone()->TypedNumber(), typed) << keys;
    // Dropped signs count too: "46*2#" must sound twice although neither sign is typed.
    EXPECT_EQ(std::ranges::count(Sounds(), "key_sign"),
              std::ranges::count_if(std::string_view(keys), [](char key) { return !std::isdigit(key); }))
        << keys;
    // Clears the number so that the next case starts from an empty display, even after "4620#",
    // which has filled all five places.
    ThePhone()->OnRestartClicked();
    EXPECT_EQ(Display(), "");
  }
}

TEST_F(MysteryBeginsTest, AWrongNumberIsBusyForASecondAndHoldsTheWayOutUntilTheKeysAreBack) {
  OpenPhone();
  Dial("11111");
  EXPECT_FALSE(ThePhone()->CanType());
  Wait(1);
  EXPECT_FALSE(CanTouch("key_5"));
  // The result is whether the phone has gone half a second after the tap on its close button. That
  // half second belongs to the test's timing: 1 + 0.5 + 1.65 reaches the busy line, and the second
  // try plus another 0.5 ends it.
  const auto tryToLeave = [this] {
    Tap("phone/close_button");
    Wait(0.5);
    return !IsShown("phone");
  };
  EXPECT_FALSE(tryToLeave()) << "leaving now would leave the keys blocked";
  Wait(1.65);
  EXPECT_EQ(Display(), "BUSY");
  EXPECT_FALSE(tryToLeave());
  Wait(0.5);
  EXPECT_EQ(Display(), "");
  Dial("4");
  EXPECT_EQ(Display(), "4");
  EXPECT_TRUE(tryToLeave());
}

TEST_F(MysteryBeginsTest, ASkipMidNumberTypesTheSheriffsNumberAndRingsHim) {
  OpenPhone();
  Dial("99");
  Touch("phone/skip_button");
  // The skip drops the typed "99" and starts from an empty display, one digit at a time, so "4"
  // and then "46" are seen on the way.
  Wait(0.1);
  EXPECT_EQ(Display(), "4");
  Wait(0.3);
  EXPECT_EQ(Display(), "46");
  Tap("phone/close_button");
  Step(3);
  EXPECT_TRUE(IsShown("phone")) << "a paid skip is not left halfway";
  Wait(1.2 + 2.7);
  EXPECT_TRUE(IsShown("call_line"));
  EXPECT_FALSE(IsShown("phone_zoom"));
}

TEST_F(MysteryBeginsTest, APaidSkipEndsInTheKeypadsWinWheneverItComes) {
  // Before a key, halfway through a number, and while a wrong number's dots run: the button is off then, but a skip
  // that comes all the same still ends in the win, and the keys blocked by the check do not stay in the way.
  const struct {
    const char* keys;
    double wait;
    bool byButton;
  } cases[]{{"", 0, true}, {"99", 0, true}, {"11111", 1, false}, {"46203", 1, false}};
  for (const auto& [keys, wait, byButton] : cases) {
    OpenPhone();
    int wins = 0;
    // The listener refers to a counter that lives for this round, so the location is released
    // before the round ends.
    Find<MiniGame>("phone")->OnWon.Add(this, [&wins] { ++wins; });
    Dial(keys);
    Wait(wait);
    if (byButton) {
      Touch("phone/skip_button");
    } else {
      EXPECT_FALSE(CanTouch("phone/skip_button")) << keys;
      ThePhone()->OnSkipClicked();
    }
    EXPECT_EQ(wins, 0) << keys << ": the number is typed and dialled first";
    EXPECT_TRUE(WaitUntil([&wins] { return wins > 0; }, 8)) << keys;
    EXPECT_TRUE(IsShown("call_line")) << keys;
    // Leaves time for a check that was already running to report late. "46203" would win by itself
    // as well, so a count of 1 shows that the skip and the check did not both win.
    Wait(3);
    EXPECT_EQ(wins, 1) << keys;
    EXPECT_TRUE(IsShown("call_line")) << keys << ": one call, and no busy line after it";
    ReleaseLocation();
  }
}

TEST_F(MysteryBeginsTest, TheSheriffAnswersOnceAndTheCallEndsWithTheSwitcherOnHisSide) {
  OpenPhone();
  DialAndWait("46203");
  const auto call = Find<CallController>("call");
  EXPECT_FALSE(CanTouch("phone/restart_button")) << "the call covers the phone";
  EXPECT_FALSE(IsShown("phone_zoom"));
  Wait(2);
  Touch("answer_button");
  // A second answer right after the touch. If it were taken, the call would end twice and the
  // switcher's effect would come again, which the long wait at the end of the test looks for.
  call->OnCallAnswer();
  Wait(1.2);
  ASSERT_TRUE(IsTalking());
  SkipTalk();
  ASSERT_TRUE(WaitUntil([] { return bool(Find("first_switch")->GetInChildren<SwitcherCollectFX>()); }, 4));
  EXPECT_FALSE(IsOnSheriffsSide());
  Wait(2);
  Touch("fx_veil");
  Wait(1.2);
  EXPECT_TRUE(IsOnSheriffsSide());
  EXPECT_TRUE(IsShown("switch_button"));
  // One sample during the beat could happen to equal the resting size, so two are compared 0.3
  // seconds apart, and the resting size is checked after the beat has ended.
  const Vec3 scale = Find("switch_button")->LocalScale();
  Wait(0.3);
  EXPECT_NE(Find("switch_button")->LocalScale(), scale) << "the switcher beats in its corner";
  Wait(2);
  EXPECT_LT(glm::distance(Find("switch_button")->LocalScale(), Vec3(1)), 1e-4f) << "and is its own size again";
  EXPECT_FALSE(IsShown("phone"));
  EXPECT_FALSE(IsShown("call_view"));
  EXPECT_FALSE(Find<ClickCatcher>("to_phone")->IsInteractionEnabled()) << "the phone has done its part";
  EXPECT_EQ(HintStepOf("kite"), 5);
  SkipTalk();
  Wait(5);
  EXPECT_FALSE(Find("first_switch")->GetInChildren<SwitcherCollectFX>()) << "a second answer ends the call again";
  EXPECT_TRUE(IsOnSheriffsSide());
}

TEST_F(MysteryBeginsTest, ThePhonebookOnTheShoeRackTakesATapJustPastItsDrawnEdge) {
  Enter();
  // The drawn book ends about 0.9 to the right of its pivot and 0.3 below it; a fingertip lands a little wide.
  Tap(Where("phonebook") + Vec2(1.2f, -0.6f));
  // The point lies about 0.3 beyond the drawn edge both ways: 1.2 against 0.9, and 0.6 against
  // 0.3. After the pause a tap in the middle finishes the taking, and the hint moves on from step
  // 2, where the opened door had left it.
  Wait(2);
  Tap(Vec2(0, 0));
  Wait(3);
  EXPECT_EQ(HintStepOf("glove"), 3) << "the book is taken";
}

TEST_F(MysteryBeginsTest, ThePhonebookPutDownByThePhoneLiesBesideItInTheCloseUp) {
  Enter();
  EXPECT_FALSE(IsShown("desk_book"));
  Touch("phonebook");
  Wait(2);
  Tap(Vec2(0, 0));
  Wait(3);
  ASSERT_EQ(HintStepOf("glove"), 3);
  SkipTalk();
  // The backpack's button is pressed only when the book is out of reach, as an open belt needs no
  // press.
  if (!CanTouch("phonebook_carried")) Touch("phils_house/backpack_button");
  Wait(0.6);
  Carry("phonebook_carried", Where("book_target"));
  Wait(1);
  SkipTalk();
  Touch("to_phone");
  Wait(0.5);
  SkipTalk();
  ASSERT_TRUE(CanTouch("desk_book"));
  Touch("desk_book");
  EXPECT_NE(Remark(), "");
}

TEST_F(MysteryBeginsTest, WhatLooksLikeAPartOfTheStoryButIsNotSaysSo) {
  const struct {
    const char* side;
    const char* thing;
  } cases[]{{"porch", "newspaper"},
            {"room", "floor_tapes"},
            {"room", "sock"},
            {"office", "cooler"},
            {"office", "desk_drawer_left"}};
  for (const auto& [side, thing] : cases) {
    // Enter stands in the condition of the second branch, so it runs for the room and for the
    // office alike. The office is then reached with the switcher, which the find "bell" has made
    // available.
    if (std::string_view(side) == "porch") {
      Play("MysteryBegins", {"bell"});
    } else if (Enter({"bell"}); std::string_view(side) == "room") {
      Go("to_room");
    } else {
      Touch("switch_button");
      Wait(1);
    }
    SkipTalk();
    ASSERT_TRUE(CanTouch(thing)) << thing;
    Touch(thing);
    EXPECT_NE(Remark(), "") << thing;
    ReleaseLocation();
  }
}

TEST_F(MysteryBeginsTest, TheBinocularsCountAtTheTopOfTheWindowAsWellAsInItsMiddle) {
  Enter({"bell"});
  Touch("switch_button");
  Wait(1);
  SkipTalk();
  // The binoculars are reached by pulling the drawer down first.
  Swipe(Where("desk_drawer"), {0, -1.5f});
  Wait(1);
  Touch("binoculars");
  Wait(2);
  Tap(Vec2(0, 0));
  Wait(3);
  if (!CanTouch("binoculars_carried")) Touch("station/backpack_button");
  Wait(0.6);
  // Just inside the frame's top edge, a little right of the tree.
  Carry("binoculars_carried", Where("window_target") + Vec2(1.0f, 2.3f));
  Wait(1);
  EXPECT_TRUE(IsShown("binocular_view"));
  EXPECT_FALSE(IsShown("kite_dark"));
}

}  // namespace
}  // namespace test
