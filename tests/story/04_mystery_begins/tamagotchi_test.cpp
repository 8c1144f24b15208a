/*
 * Works the toy through its three buttons and compares the pet's state, its sounds and its icons.
 * Food or soap is first chosen and then confirmed with power, so the same power button switches
 * on, confirms a choice or, once the pet is washed and fed, puts it to sleep. The fixture opens
 * the toy before each test and counts the naps reported by OnSleeping. Press strings are read from
 * left to right: "psp" switches on, chooses soap and washes.
 */
#include "mystery_stage.h"
#include "story/04_mystery_begins/tamagotchi/tamagotchi_controller.h"

namespace test {
namespace {

using story::mystery_begins::TamagotchiController;
using State = TamagotchiController::TamagotchiState;

class TamagotchiTest : public MysteryStage {
 public:
  TamagotchiTest() {
    OpenPet();
    pet = Find<TamagotchiController>("tamagotchi");
    pet->OnSleeping.Add(this, [this] { ++naps; });
  }

  /// Presses the toy's buttons: p for power, f for food, s for soap. A line that a press has opened is closed before
  /// the next, and the last is left open.
  void Press(std::string_view buttons) {
    for (const char button : buttons) {
      if (IsTalking()) SkipTalk();
      Touch(button == 'p' ? "button_power" : button == 'f' ? "button_food" : "button_soap");
      Step();
    }
  }
  /// Whether the icon stays in view over a whole blink.
  bool StaysShown(std::string_view icon) {
    // Stops at the first frame in which the icon is off. A true result has used up 70 frames, so a
    // second call looks at a later stretch of time.
    for (int frame = 0; frame < 70; ++frame, Step()) {
      if (!Find(icon)->IsActive()) return false;
    }
    return true;
  }

  Ref<TamagotchiController> pet;
  int naps = 0;
};

TEST_F(TamagotchiTest, ThePetIsWashedAndFedInEitherOrderAndOnlyThenGoesToSleep) {
  const struct {
    const char* presses;
    State state;
    const char* sounds;
  } cases[]{{"p", State::DirtyAndHungry, ""},
            {"pp", State::DirtyAndHungry, ""},
            {"psp", State::CleanAndHungry, "pet_wash"},
            {"pfp", State::DirtyAndFed, "munch"},
            {"pspfp", State::Happy, "pet_wash munch"},
            {"pfs", State::DirtyAndHungry, ""},
            {"pfpfp", State::DirtyAndFed, "munch"},  // the food is given; its button is dead
            {"pfpspp", State::Sleeping, "munch pet_wash pet_sleep"}};
  // "pfs" gives nothing, because soap replaces the food before power confirms it. In "pfpspp" the
  // third p washes and the last one starts the sleep.
  for (const auto& [presses, state, sounds] : cases) {
    // The reset turns the toy off, so the first p of each case switches it on. A line still open
    // and earlier sounds are cleared as well, or they would count for this case.
    pet->OnResetClick();
    if (IsTalking()) SkipTalk();
    Sounds();
    Press(presses);
    EXPECT_EQ(pet->State(), state) << presses;
    std::string heard;
    for (const auto& sound : Sounds()) {
      // Other sounds are left out, and the three kept are joined in the order heard, so the
      // comparison also proves the order: "pet_wash munch" differs from "munch pet_wash".
      if (sound == "pet_wash" || sound == "munch" || sound == "pet_sleep") heard += (heard.empty() ? "" : " ") + sound;
    }
    EXPECT_EQ(heard, sounds) << presses;
  }
}

TEST_F(TamagotchiTest, ChoosingSoapCancelsTheFoodAndLeavesBothIconsWithSoapBlinking) {
  Press("pf");
  EXPECT_TRUE(pet->IsFoodSelected());
  Press("s");
  EXPECT_FALSE(pet->IsFoodSelected());
  EXPECT_TRUE(pet->IsSoapSelected());
  EXPECT_TRUE(StaysShown("food_icon"));
  EXPECT_FALSE(StaysShown("soap_icon"));
}

TEST_F(TamagotchiTest, APressThatDoesNothingSaysWhatThePupWants) {
  Touch("battery_lid");
  Wait(0.1);
  EXPECT_TRUE(IsTalking()) << "the lid says that the pup must sleep first";
  const struct {
    const char* presses;
    bool remarked;
  } cases[]{{"f", true}, {"s", true}, {"pp", true}, {"psp", false}, {"pspp", true}, {"pspfp", false}};
  // Press closes a line before the next button, so what is still open tells about the last press
  // alone. "psp" ends in a wash and is silent, while one more p has nothing to confirm and brings
  // a remark.
  for (const auto& [presses, remarked] : cases) {
    pet->OnResetClick();
    if (IsTalking()) SkipTalk();
    Press(presses);
    Wait(0.1);
    EXPECT_EQ(IsTalking(), remarked) << presses;
  }
}

TEST_F(TamagotchiTest, ARestartForgetsAChoiceSoThatPowerOnlySwitchesOnAgain) {
  Press("pf");
  // The restart has to come while the icon is hidden. Otherwise a blink that is stopped without
  // showing the icon again would go unnoticed.
  Wait(0.2);
  EXPECT_FALSE(Find("food_icon")->IsActive()) << "in the hidden half of its blink";
  Touch("tamagotchi/restart_button");
  EXPECT_EQ(pet->State(), State::Off);
  EXPECT_FALSE(pet->IsFoodSelected());
  Press("pp");
  EXPECT_EQ(pet->State(), State::DirtyAndHungry) << "the old choice was confirmed";
  EXPECT_TRUE(StaysShown("food_icon"));
  EXPECT_TRUE(StaysShown("soap_icon"));
}

TEST_F(TamagotchiTest, ASkipDoesWhatIsLeftStopsTheBlinkingAndEndsInTheWin) {
  const struct {
    const char* presses;
    const char* sounds;
  } cases[]{{"", "pet_wash munch pet_sleep"},
            {"pf", "pet_wash munch pet_sleep"},
            {"pfps", "pet_wash pet_sleep"},
            {"pspf", "munch pet_sleep"}};
  // A choice without its confirming power has done nothing yet: after "pf" the food is still to be
  // given, and after "pfps" only the washing and the sleep remain.
  for (const auto& [presses, sounds] : cases) {
    SCOPED_TRACE(presses);
    ReleaseLocation();
    OpenPet();
    // Opening the toy again starts a new play, so the pet is looked up anew, its listener added
    // again and the count set back to zero.
    pet = Find<TamagotchiController>("tamagotchi");
    naps = 0;
    pet->OnSleeping.Add(this, [this] { ++naps; });
    // Every round pays for its own skip, so the price is added first.
    Service<ResourceManager>().AddResource(Service<GameConfig>().coinsResourceForSkip);
    Press(presses);
    Wait(0.2);
    Sounds();
    Touch("tamagotchi/skip_button");
    Wait(3);
    EXPECT_EQ(pet->State(), State::Sleeping);
    std::string heard;
    for (const auto& sound : Sounds()) {
      if (sound == "pet_wash" || sound == "munch" || sound == "pet_sleep") heard += (heard.empty() ? "" : " ") + sound;
    }
    EXPECT_EQ(heard, sounds);
    EXPECT_EQ(naps, 1);
    EXPECT_FALSE(Find("food_icon")->IsActive());
    EXPECT_FALSE(Find("soap_icon")->IsActive());
    ASSERT_TRUE(WaitUntil([] { return CanTouch("cassette"); }, 4)) << "the win reveals the cassette";
    // The handlers are called directly, since a press that still arrives after the win must not
    // wake the pet.
    pet->OnPowerButtonClick();
    pet->OnFoodButtonClick();
    EXPECT_EQ(pet->State(), State::Sleeping);
  }
}

TEST_F(TamagotchiTest, PuttingThePetToSleepWinsAndAResumedPlayKeepsTheToyShut) {
  // Read in order: on, soap, wash, food, feed, sleep.
  Press("pspfpp");
  EXPECT_EQ(naps, 1);
  ASSERT_TRUE(WaitUntil([] { return CanTouch("cassette"); }, 4));
  EXPECT_EQ(HintStepOf("cassette"), 3);
  Touch("cassette");
  Wait(2);
  ReleaseLocation();
  Enter({"cassette"});
  Go("to_room");
  SkipTalk();
  EXPECT_FALSE(Find<ClickCatcher>("to_tamagotchi")->IsInteractionEnabled());
}

}  // namespace
}  // namespace test
