/*
 * Plays the hospital location from its corridor and checks the nurse, the stick and picture
 * puzzles, the box, the hints, the texts' fit and the ending. Enter starts a play, with a list of
 * found things when a test resumes one, and tests that try several cases release the location
 * before entering again. Put and Shown are the fixture's shared helpers. Where only the result of
 * a step matters, a test calls ActionFinished or the nurse's methods directly instead of making
 * the gesture.
 */
#include "engine/text/locale.h"
#include "hospital_stage.h"
#include "location/mini_game/mini_game.h"
#include "location/puzzles/drag_to_slots.h"
#include "story/07_hospital/box_item.h"
#include "story/07_hospital/nurse_control.h"
#include "story/07_hospital/text_data_hospital.h"

namespace story::hospital {
namespace {

class HospitalTest : public test::HospitalStage {
 public:
  /// Every label in view, as one text.
  static std::string Shown() {
    // The bar after each text keeps neighbouring labels apart, so a search cannot match words that
    // run from one label into the next.
    std::string words;
    for (const auto& label : World::FindAll<Label>()) {
      if (label->IsRunning() && label->node->IsActiveInHierarchy()) words += label->Text() + "|";
    }
    return words;
  }
  /// Takes the piece by the middle of its hit area, which need not be where it is held.
  void Put(std::string_view piece, std::string_view place) {
    // The finger stops 1.1 units below the place itself, as it does when the stethoscope is
    // dragged to the nurse. The second's wait lets the piece settle or glide home before the
    // caller looks.
    Drag(Find<Collider>(piece)->Bounds().Centre(), Vec2(Find(place)->Position()) - Vec2(0, 1.1f));
    Wait(1);
  }
};

TEST_F(HospitalTest, TheNurseShowsWhatSheHasLostAndGotBackInAnyOrder) {
  // Each reaction, and how she is dressed once it is over.
  using Seen = std::pair<std::string_view, std::string_view>;
  // The entry seen[i] belongs to steps[i], so both lists of a row must be equally long. In the
  // second row the stethoscope comes first: she plays steth_back and wears "steth", then losing
  // the hat plays steth_back again, not hat_gone, and leaves her in "no_hat_steth".
  const struct {
    std::vector<const char*> steps;
    std::vector<Seen> seen;
  } orders[]{
      {{"HatSwiped", "StethoscopeIsDragged"}, {{"hat_gone", "no_hat"}, {"steth_back", "no_hat_steth"}}},
      {{"StethoscopeIsDragged", "HatSwiped"}, {{"steth_back", "steth"}, {"steth_back", "no_hat_steth"}}},
      {{"HatSwiped", "CrossCollected", "StethoscopeIsDragged"},
       {{"hat_gone", "no_hat"}, {"cross_back", "no_hat"}, {"cross_back", "no_hat_steth"}}},
      {{"StethoscopeIsDragged", "HatSwiped", "CrossCollected"},
       {{"steth_back", "steth"}, {"steth_back", "no_hat_steth"}, {"cross_back", "no_hat_steth"}}},
  };
  for (const auto& [steps, seen] : orders) {
    SCOPED_TRACE(steps.front());
    Enter();
    const auto nurse = Find<NurseControl>("nurse_moods");
    const auto rig = Find<Rig>("nurse");
    for (size_t i = 0; i < steps.size(); ++i) {
      const std::string_view step = steps.at(i);
      // The step's text picks the method to call. A name that matches none of the three calls
      // nothing, and the animation check below would then be made on an idle nurse.
      if (step == "HatSwiped") nurse->HatSwiped();
      if (step == "CrossCollected") nurse->CrossCollected();
      if (step == "StethoscopeIsDragged") nurse->StethoscopeIsDragged();
      Step();
      // The reaction is read one step after the call, while it is still playing; three seconds
      // later it must have given way to idle.
      EXPECT_EQ(rig->AnimationName(), seen.at(i).first);
      Wait(3);
      EXPECT_EQ(rig->SkinName(), seen.at(i).second);
      EXPECT_EQ(rig->AnimationName(), "idle");
      // Both "steth" and "no_hat_steth" end this way and "no_hat" does not, so the skin's name
      // alone says whether the stethoscope shows. The hat shows only in plain "steth".
      EXPECT_EQ(rig->IsShown("stethoscope"), seen.at(i).second.ends_with("steth"));
      EXPECT_EQ(rig->IsShown("hat"), seen.at(i).second == "steth");
    }
    EXPECT_FALSE(CanTouch("nurse_target")) << "she answers no more taps once her stethoscope is back";
    ReleaseLocation();
  }
}

TEST_F(HospitalTest, TheNurseAnswersEveryTapUntilHerStethoscopeIsBack) {
  Enter();
  // Twice, because a target used up by its first tap would pass a single try.
  for (int i = 0; i < 2; ++i) {
    Touch("nurse_target");
    Step(3);
    EXPECT_TRUE(IsTalking());
    SkipTalk();
  }
  Go("to_kitchen");
  SkipTalk();
  Touch("stethoscope");
  Wait(2);
  Tap(Vec2(0, 0));
  Wait(3);
  Go("kitchen/exit_button");
  // The button is touched only if the stethoscope is not yet within reach, since the backpack may
  // already be open.
  if (!CanTouch("stethoscope_carried")) Touch("ward_side/backpack_button");
  Wait(0.6);
  Drag(Find("stethoscope_carried")->Position(), Find<Collider>("nurse_target")->Bounds().Centre() - Vec2(0, 1.1f));
  Wait(1);
  EXPECT_TRUE(IsTalking());
  EXPECT_TRUE(Find<Rig>("nurse")->IsShown("stethoscope")) << "she thanks Dalvo with her stethoscope on";
  // Together with the second above this makes three seconds, the time in which her reaction ends
  // in the test before.
  Wait(2);
  EXPECT_TRUE(IsTalking());
  EXPECT_EQ(Find<Rig>("nurse")->AnimationName(), "talk") << "her reaction is over, and she talks on";
  SkipTalk();
  EXPECT_TRUE(CanTouch("thermometer"));
  EXPECT_FALSE(CanTouch("nurse_target"));
}

TEST_F(HospitalTest, TheSticksWinOnlyEachInItsOwnPotAndASkipWinsOnce) {
  Enter();
  Touch("to_sticks");
  SkipTalk();
  int wins = 0;
  // Wins are counted and not merely noted, because the end of this test must tell one win from
  // two.
  Find<location::MiniGame>("sticks")->OnWon.Add(this, [&] { ++wins; });
  for (const auto& [stick, slot] : {std::pair{"stick_red", "slot_red"},
                                    {"stick_yellow", "slot_yellow"},
                                    {"stick_green", "slot_green"},
                                    {"stick_purple", "slot_purple"}}) {
    EXPECT_EQ(Find<ItemDragToSlots>(stick)->itemID, Find<DragSlot>(slot)->slotID) << stick;
  }
  Put("stick_yellow", "slot_red");
  EXPECT_TRUE(Find<DragSlot>("slot_red")->IsEmpty()) << "a pot takes only its own colour";
  EXPECT_TRUE(IsTalking());
  SkipTalk();

  // Whatever puts a wrong stick in a pot, a full set of pots wins only when each holds its own.
  const char* sticks[] = {"stick_yellow", "stick_red", "stick_green", "stick_purple"};
  const char* slots[] = {"slot_red", "slot_yellow", "slot_green", "slot_purple"};
  // The slots are filled directly, since a drop would turn the wrong sticks away. Red and yellow
  // are swapped while green and purple are right, so the pots are full with two of four matching.
  for (int i = 0; i < 4; ++i) Find<DragSlot>(slots[i])->item = Find<ItemDragToSlots>(sticks[i]);
  // Reporting a finished move makes the game look at its pots again, as it would after a real
  // drop.
  Find<ItemDragToSlots>("stick_green")->OnActionFinishedCallback.Invoke();
  Step();
  EXPECT_EQ(wins, 0);

  Prefs::SetInt(test::FakeSaver::kCoinsKey, 500);
  Touch("sticks/restart_button");
  for (const char* slot : slots) EXPECT_TRUE(Find<DragSlot>(slot)->IsEmpty()) << slot;
  // One pot is filled properly before the skip, so the skip meets a stick at home, one in flight
  // and two untouched.
  Put("stick_red", "slot_red");
  EXPECT_EQ(Find<DragSlot>("slot_red")->item, Find<ItemDragToSlots>("stick_red"));
  EXPECT_TRUE(CanTouch("sticks/skip_button"));
  // The skip is bought while a stick dropped on the wrong pot is still gliding home.
  Drag(Find<Collider>("stick_yellow")->Bounds().Centre(), Vec2(Find("slot_purple")->Position()) - Vec2(0, 1.1f));
  // Just three steps go by, so the yellow stick is still on its way back when the skip arrives.
  Step(3);
  Find<location::MiniGameUI>("sticks")->SkipBtnClicked();
  // The win is due between 0.7 and 0.9 seconds after the skip. The three seconds that follow would
  // catch a second one, say from the stick that was gliding.
  Wait(0.7);
  EXPECT_EQ(wins, 0);
  Wait(0.2);
  EXPECT_EQ(wins, 1);
  Wait(3);
  EXPECT_EQ(wins, 1);
  SkipTalk();
  EXPECT_TRUE(CanTouch("yo_yo"));
  // Each stands in its own pot as a drop would leave it, none lies where it was tipped out.
  for (const char* colour : {"red", "yellow", "green", "purple"}) {
    const auto stick = Find<ItemDragToSlots>(std::string("stick_") + colour);
    const Vec2 pot(Find(std::string("slot_") + colour)->Position());
    EXPECT_LT(glm::distance(Vec2(stick->node->Position()), pot), 0.01f) << colour;
    // Angles a whole turn apart are the same, and the remainder brings their difference near zero:
    // 359.8 becomes -0.2, which is within the half degree allowed.
    EXPECT_NEAR(std::remainder(stick->node->LocalAngles().z - stick->destRotation.z, 360.0f), 0, 0.5f) << colour;
    EXPECT_TRUE(stick->node->IsActiveInHierarchy()) << colour;
  }
}

TEST_F(HospitalTest, ThePictureCanBeTakenOnlyOnceItsLastPieceIsIn) {
  Enter();
  Go("to_ward");
  SkipTalk();
  for (const auto& [piece, spot] :
       {std::pair{"piece_boat", "spot_boat"}, {"piece_sun", "spot_sun"}, {"piece_hill", "spot_hill"}}) {
    // Checked before each piece goes in, so with none, one and two in place; only the third may
    // free the picture.
    EXPECT_FALSE(Find<ItemInter>("wall_art")->IsInteractionEnabled());
    Put(piece, spot);
  }
  EXPECT_TRUE(CanTouch("wall_art"));
  // Three steps for the pieces are done, which leaves the fourth, taking the picture itself.
  EXPECT_EQ(HintStepOf("wall_art"), 4);
}

TEST_F(HospitalTest, TheBoxsThingsJumpOutAndLandWhereTheyBelong) {
  Enter();
  Find<ItemInter>("box_lid")->ActionFinished();
  // At 0.32 seconds the duck is still in the air, so the jumping copy shows and the one to be
  // taken does not. Half a second later they have changed places.
  Wait(0.32);
  EXPECT_TRUE(IsShown("box_duck"));
  EXPECT_FALSE(IsShown("rubber_duck"));
  Wait(0.5);
  EXPECT_FALSE(IsShown("box_duck"));
  EXPECT_TRUE(CanTouch("rubber_duck"));
  EXPECT_TRUE(IsShown("ball_basket") && IsShown("book_bench"));
}

TEST_F(HospitalTest, AThingOutOfTheBoxIsHalfWayAtHalfItsJumpAndLandsAtItsEnd) {
  Enter();
  // A thing built for this test alone, with its landing place as an inactive child, so the jump's
  // timing does not hang on the location's own layout.
  const Ref<Node> box = Load(R"(
thing:
  at: [0, 0]
  BoxItem: {destinationItem: landed}
  children:
    landed: {at: [2, 1], active: false}
)");
  Step();
  const auto thing = box->Get<BoxItem>();
  // Empty until the event comes. Should it never come, value_or gives -1, which is far outside 0.2
  // ± 0.03, and the check fails without throwing.
  std::optional<double> halfWay;
  // The clock is read before MoveOut, so halfWay is measured from the start of the jump.
  const double start = Time::Now();
  thing->OnJumpPathHalfReached.Add(this, [&] { halfWay = Time::Now() - start; });
  thing->MoveOut();
  // The jump ends between 0.35 and 0.45 seconds: the thing is still active at the first look and
  // gone at the second.
  Wait(0.35);
  EXPECT_NEAR(halfWay.value_or(-1), 0.2, 0.03);
  EXPECT_TRUE(box->IsActive());
  Wait(0.1);
  EXPECT_FALSE(box->IsActive());
  // Its own flag is read and not its state in the hierarchy, because its parent, the thing that
  // jumped, has just been switched off.
  EXPECT_TRUE(Find("landed")->IsActive());
}

TEST_F(HospitalTest, AResumedPlayShowsNothingThatWasFoundOrUsedUp) {
  Enter({"cross", "thermometer", "rubber_duck", "golden_egg"});
  Wait(3);
  // The steps behind a found thing count as done too: the cross means the hat is off, the
  // thermometer that she has her stethoscope.
  EXPECT_EQ(Find<Rig>("nurse")->SkinName(), "no_hat_steth");
  EXPECT_TRUE(IsShown("hat_fallen") && IsShown("ball_basket"));
  EXPECT_FALSE(IsShown("box_lid") || IsShown("hat_target"));
  Go("to_kitchen");
  SkipTalk();
  EXPECT_FALSE(IsShown("kitchen/stethoscope") || IsShown("kitchen/cord"));
  EXPECT_TRUE(IsShown("cord_plugged"));
  // With the golden egg already found, the way into the egg game must stay shut.
  EXPECT_FALSE(Find<Collider>("to_eggs")->IsEnabled());
  // The machine, powered and done with, no longer says that its cord doesn't reach.
  EXPECT_FALSE(IsShown("machine_back"));
  Touch("machine_done");
  Wait(3);
  EXPECT_NE(Shown().find("deserves a rest"), std::string::npos) << Shown();
  SkipTalk();
}

TEST_F(HospitalTest, TheHintOnOfferIsTheStepStillNeededWhateverTheOrder) {
  Enter();
  // Touches a thing, then taps to put away what the find shows; the waits let both finish before a
  // hint is read.
  const auto take = [&](std::string_view thing) {
    Touch(thing);
    Wait(2);
    Tap(Vec2(0, 0));
    Wait(3);
  };
  EXPECT_EQ(HintStepOf("golden_egg"), 1);
  EXPECT_EQ(HintStepOf("thermometer"), 1);
  Go("to_kitchen");
  SkipTalk();
  take("kitchen/cord");
  EXPECT_EQ(HintStepOf("golden_egg"), 1) << "the adaptor is still to be found";
  take("kitchen/stethoscope");
  EXPECT_EQ(HintStepOf("thermometer"), 2);
  Go("kitchen/exit_button");
  Go("to_ward");
  SkipTalk();
  take("ward/socket");
  EXPECT_EQ(HintStepOf("golden_egg"), 3) << "both parts carried: they are to be combined";
  // Finished directly, because only the order of the steps counts here and not the gesture that
  // opens the drawer.
  Find<ItemInter>("drawer_shut")->ActionFinished();
  Step();
  EXPECT_EQ(HintStepOf("cassette"), 2);
  Go("ward/exit_button");
  Find<ItemInter>("hat_target")->ActionFinished();
  Find<ItemInter>("box_lid")->ActionFinished();
  Wait(1);
  EXPECT_EQ(HintStepOf("cross"), 2);
  EXPECT_EQ(HintStepOf("rubber_duck"), 2);
}

TEST_F(HospitalTest, EveryHintFitsItsSheetInEveryLanguage) {
  Enter();
  ExpectEveryHintFitsTheSheet();
}

TEST_F(HospitalTest, EveryLineInACloudFitsItWholeInEveryLanguage) {
  Enter();
  const auto& texts = loc->LocText<TextData_Hospital>();
  // The lines are kept as LocalizedString and not as plain text, so that one list serves all the
  // languages.
  std::vector<std::pair<std::string, LocalizedString>> lines{
      {"nurse_cloud", texts.NurseBeforeStethoscopeText.LocalizedText},
      {"nurse_cloud", texts.NurseAfterStethoscopeText.LocalizedText},
      {"phil_cloud", texts.PhilBeforeClueText.LocalizedText}};
  // Phil speaks every other line of the clue, from the first.
  for (size_t i = 0; i < texts.PhillDalvoClueConversation.size(); i += 2) {
    lines.emplace_back("phil_cloud", texts.PhillDalvoClueConversation.at(i).LocalizedText);
  }
  Go("to_ward");
  SkipTalk();
  Go("ward/exit_button");
  for (int index = 0; index < std::ssize(engine::Locale::Available()); ++index) {
    // The language is chosen before the text is set, so the label is measured with that language's
    // words.
    engine::Locale::Select(index);
    for (const auto& [cloud, line] : lines) {
      // A cloud may be hidden at this point, so it and its body are switched on before the label
      // inside is measured.
      Find(cloud)->SetActive(true);
      Find(cloud + "/voiced_body")->SetActive(true);
      const auto words = Find<Label>(cloud + "/voiced_body/message");
      words->SetText(line);
      EXPECT_FALSE(words->Overflows()) << cloud << " in " << engine::Locale::Selected().code << ": " << words->Text();
    }
  }
  // The language is shared by the whole program, so it is put back for the tests that run after
  // this one. The checks in the loop are EXPECTs, which do not leave early and skip this.
  engine::Locale::Select("en");
}

TEST_F(HospitalTest, EveryLineOfDalvosFitsHisPanelWholeInEveryLanguage) {
  Enter();
  const auto& texts = loc->LocText<TextData_Hospital>();
  std::vector<LocalizedString> lines{texts.GetLocStartText(SublocType::Dalvo).LocalizedText,
                                     texts.DalvoEndText.LocalizedText,
                                     texts.clueReady.LocalizedText,
                                     texts.clueWrongSubloc.LocalizedText,
                                     texts.clueWrongScreen.LocalizedText,
                                     texts.dalvo_enters_patient_room_first_time.LocalizedText,
                                     texts.dalvo_starts_eggs_minigame.LocalizedText,
                                     texts.dalvo_starts_color_sticks_minigame.LocalizedText};
  // Dalvo has the odd entries and Phil the even ones: of five lines, Dalvo speaks 1 and 3, Phil 0,
  // 2 and 4.
  for (size_t i = 1; i < texts.PhillDalvoClueConversation.size(); i += 2) {
    lines.push_back(texts.PhillDalvoClueConversation.at(i).LocalizedText);
  }
  ExpectEachFitsTheHeroesPanel(lines);
}

TEST_F(HospitalTest, TheCapComesOffAtAFlickSidewaysOrUpAndADownwardOneIsAnswered) {
  const struct {
    Vec2 by;
    bool comesOff;
  } flicks[]{{{1.5f, 0}, true}, {{-1.5f, 0}, true}, {{0, 1.5f}, true}, {{0, -1.5f}, false}};
  for (const auto& [by, comesOff] : flicks) {
    SCOPED_TRACE(testing::Message() << by.x << ", " << by.y);
    // Each flick gets a fresh location, as a cap that has come off could not be flicked again.
    Enter();
    const Vec2 at = Find<Collider>("hat_target")->Bounds().Centre();
    Drag(at, at + by, 0.15);
    Wait(1);
    EXPECT_EQ(Find<ItemInter>("hat_target")->IsPlaced(), comesOff);
    EXPECT_TRUE(IsTalking()) << "the cap's fall, or what the cap wants, is said";
    ReleaseLocation();
  }
}

TEST_F(HospitalTest, EverythingThatTakesATouchIsAFingerWideEachWay) {
  Enter();
  for (const auto& area : loc->node->GetAllInChildren<Collider>()) {
    // Triggers, and areas that take no presses, are no targets for a finger and may be any size.
    if (!area->takesPresses || area->isTrigger) continue;
    // One world unit is 100 canvas units and the shorter side decides: an area of 2 by 0.8
    // measures 200 by 80 and fails.
    const Vec2 canvas = area->Bounds().Size() * 100.0f;
    EXPECT_GE(std::min(canvas.x, canvas.y), 90) << area->node->Path();
  }
}

TEST_F(HospitalTest, AChainLeftHalfWayStartsAgainAfterARestart) {
  Enter();
  Go("to_kitchen");
  SkipTalk();
  for (const char* thing : {"kitchen/cord", "kitchen/stethoscope"}) {
    Touch(thing);
    Wait(2);
    Tap(Vec2(0, 0));
    Wait(3);
  }
  // The play is let go before the restart, and Enter then names nothing as found. The cord and the
  // stethoscope were only steps towards other finds, so they must lie in their places again.
  ReleaseLocation();
  Restart();
  Enter();
  Go("to_kitchen");
  SkipTalk();
  EXPECT_TRUE(CanTouch("kitchen/cord"));
  EXPECT_TRUE(CanTouch("kitchen/stethoscope"));
  EXPECT_EQ(HintStepOf("golden_egg"), 1);
  EXPECT_EQ(HintStepOf("thermometer"), 1);
}

TEST_F(HospitalTest, PhilWakesForTheClueAndItEndsTheLocation) {
  // With the ten finds made, the clue becomes active without any search. Phil then speaks in the
  // ward, and the location ends once that talk is over.
  Enter({"cross", "thermometer", "rubber_duck", "yo_yo", "wall_art", "cassette", "grapes", "slipper", "golden_egg",
         "oven_mitt"});
  ASSERT_TRUE(WaitUntil([&] { return loc->clueItem->IsClueActivated; }));
  SkipTalk();
  Go("to_ward");
  ASSERT_TRUE(WaitUntil([&] { return IsTalking(); }, 5));
  SkipTalk();
  EXPECT_TRUE(WaitUntil([&] { return isEnded; }, 10));
}

TEST_F(HospitalTest, TheBareCordAtTheWallSocketSaysWhyItWillNotGoIn) {
  Enter();
  Go("to_kitchen");
  SkipTalk();
  Touch("kitchen/cord");
  Wait(2);
  Tap(Vec2(0, 0));
  Wait(3);
  if (!CanTouch("cord_carried")) Touch("ward_side/backpack_button");
  Wait(0.6);
  // The cord goes to the socket without the adaptor. The drop is refused, and the talk is the sign
  // that a reason was given.
  Drag(Find("cord_carried")->Position(), Vec2(Find("cord_target")->Position()));
  Wait(1);
  EXPECT_TRUE(IsTalking());
}

TEST_F(HospitalTest, AStickDroppedLowOnTheBodyOfItsOwnPotGoesIn) {
  Enter();
  Touch("to_sticks");
  SkipTalk();
  // For each pot, a finger well below its rim.
  for (const char* colour : {"red", "yellow", "green", "purple"}) {
    const std::string stick = std::string("stick_") + colour;
    const Box pot = Find<Collider>(std::string("pot_") + colour)->Bounds();
    // A quarter of the way up the pot: for one reaching from y -3 to -1 the finger stops at -2.5.
    Drag(Find<Collider>(stick)->Bounds().Centre(), {pot.Centre().x, pot.min.y + 0.25f * pot.Size().y});
    Wait(1);
    EXPECT_EQ(Find<DragSlot>(std::string("slot_") + colour)->item, Find<ItemDragToSlots>(stick)) << colour;
    // A stick in the wrong pot starts a talk, so silence confirms that the drop was accepted.
    EXPECT_FALSE(IsTalking()) << colour;
  }
}

TEST_F(HospitalTest, WhatLooksLikeAnObjectOnTheListAndIsNotSaysSoAndAPieceSaysWhereItGoes) {
  // Each thing is tried in a play of its own, so the talk found at the end can only come from this
  // touch and not from the one before.
  for (const auto& [door, thing] :
       {std::pair{"", "first_aid"}, {"to_ward", "tape_recorder"}, {"to_ward", "piece_sun"}}) {
    Enter();
    if (*door) {
      Go(door);
      SkipTalk();
    }
    ASSERT_TRUE(CanTouch(thing)) << thing;
    Touch(thing);
    Wait(0.5);
    EXPECT_TRUE(IsTalking()) << thing;
    ReleaseLocation();
  }
}

}  // namespace
}  // namespace story::hospital
