// Sides, screens, and how the clue leads the player through them.

#include "location/frame/trial.h"
#include "location/screens/close_up.h"

namespace test {
namespace {

using Switches = std::vector<std::pair<int, int>>;

/// A long step of a location's own, which the player must not walk out of.
Routine Machine(Ref<Node> host, double seconds) {
  // The hold is a local of the coroutine, so it lasts across the wait and is let go when the
  // routine finishes or its frame is destroyed. A temporary here would release it before the wait
  // began.
  const WaysOutHold hold(*host);
  co_await Seconds(seconds);
}

class Travel : public Trial {
 public:
  Ref<ItemClue_Trial> Clue() const { return loc->clueItem.As<ItemClue_Trial>(); }
  // Leaves the player on the Sheriff's side with the yard open. Both the side and the yard speak a
  // line when first opened, and each is skipped so that later calls to Listen hear just what the
  // test itself causes.
  void GoToYard() {
    Go("switch_button");
    SkipTalk();
    Go("to_yard");
    SkipTalk();
  }
};

TEST_F(Travel, ADoorZoomsInOnItselfBehindABlockerAndTheExitLeadsBack) {
  Play("trial");
  Switches switches;
  const auto screens = loc->sublocsController->ScreensController();
  screens->OnScreenSwitched.Add(this, [&](int from, int to) { switches.emplace_back(from, to); });
  EXPECT_FALSE(IsShown("hall/exit_button"));

  Touch("to_study");
  // This instant lies inside the transition: the camera has closed in on the door, while the door
  // can no longer be touched.
  Wait(0.43);
  EXPECT_LT(glm::distance(Vec2(Camera::Main()->node->Position()), Vec2(Find("to_study")->Position())), 0.3f);
  EXPECT_FALSE(CanTouch("to_study"));
  ASSERT_TRUE(WaitUntil([&] { return !screens->IsTransitionRunning(); }));
  EXPECT_EQ(Camera::Main()->orthographicSize, 13);
  EXPECT_TRUE(IsShown("study") && !IsShown("hall"));

  Go("study/exit_button");
  // The hall is screen 0 and the study screen 1 on this side, so the way there and back gives two
  // mirrored pairs.
  EXPECT_EQ(switches, (Switches{{0, 1}, {1, 0}}));
  EXPECT_TRUE(WasLogged("screens[1].ExitScreenIndex = 0"));
  EXPECT_TRUE(CanTouch("cup"));
}

TEST_F(Travel, ASideOpensOnceComesBackAsItWasLeftAndBlocksTouchesWhileSwitching) {
  Play("trial");
  Go("to_study");
  Touch("switch_button");
  // Asked before a frame has passed since the touch, so the block must be up at once, on the side
  // being left and on its interface alike.
  EXPECT_FALSE(CanTouch("to_puzzle") || CanTouch("dalvo_side/backpack_button"));
  Wait(1);
  EXPECT_EQ(loc->CharacterSkin(), CharacterSkin::SheriffDefault);
  EXPECT_EQ(Listen(), Texts{"The Sheriff opens."});

  Go("switch_button");
  EXPECT_TRUE(IsShown("study") && !IsShown("street"));
  Go("switch_button");
  // The side's opening line belongs to its first opening, so coming back a second time is silent.
  EXPECT_EQ(Listen(), Texts{});
}

// The porch is the Dalvo side's screen 2 and the Sheriff side's screen 1, and each side has its own ways there.
const char* const kPorch = R"(
dalvo_side: {children: {porch: {use: shared_screen, children: {
  for_dalvo: {children: {to_hall_from_porch: {use: door, to: hall, at: [-4, -4], Collider: {size: 2}}}},
  for_sheriff: {children: {to_yard_from_porch: {use: door, to: yard, at: [4, -4], Collider: {size: 2}}}}}}}},
study: {children: {to_porch: {use: door, to: porch, at: [-4, -6], Collider: {size: 1.5}}}},
street: {children: {to_porch_too: {use: door, to: porch, at: [-4, -6], Collider: {size: 1.5}}}},
sheriff_side: {ScreensController: {screens: [street, porch, yard]}})";

TEST_F(Travel, AScreenSeenFromBothSidesHasEachSidesWaysAndIsFoundAsEachSideLeftIt) {
  Play(Load(Variant(kPorch)));
  // The Sheriff's controller is fetched while Dalvo's side is still in front, so that the handler
  // is in place for the side's very first opening.
  const auto sheriff = loc->sublocsController->GetSubloc(SublocType::Sheriff)->ScreensController();
  Switches sheriffSwitches;
  sheriff->OnScreenSwitched.Add(this, [&](int from, int to) { sheriffSwitches.emplace_back(from, to); });
  Go("to_study");
  Go("to_porch");
  EXPECT_TRUE(IsShown("porch/for_dalvo/exit_button") && !IsShown("porch/for_sheriff"));

  Go("switch_button");
  SkipTalk();
  EXPECT_TRUE(IsShown("street") && !IsShown("porch"));
  Go("to_porch_too");
  EXPECT_TRUE(IsShown("porch/for_sheriff/exit_button") && !IsShown("porch/for_dalvo"));
  Go("to_yard_from_porch");
  SkipTalk();
  Go("yard/exit_button");
  EXPECT_TRUE(IsShown("porch") && !IsShown("yard"));
  Go("porch/for_sheriff/exit_button");
  EXPECT_TRUE(IsShown("street"));
  Go("to_porch_too");

  Go("switch_button");
  EXPECT_TRUE(IsShown("porch/for_dalvo") && !IsShown("porch/for_sheriff") && !IsShown("street"));
  Go("porch/for_dalvo/exit_button");
  EXPECT_TRUE(IsShown("study") && !IsShown("porch"));
  Go("switch_button");
  EXPECT_TRUE(IsShown("porch/for_sheriff/exit_button") && !IsShown("study"));
  // The indices are those of the Sheriff's list: street 0, porch 1, yard 2. Opening a side reports
  // its current screen as both ends of the pair, which gives {0, 0} at first and {1, 1} on the
  // return to the porch. Dalvo's own moves between study and porch add nothing here.
  EXPECT_EQ(sheriffSwitches, (Switches{{0, 0}, {0, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 1}, {1, 1}}));
  Go("to_yard_from_porch");
  EXPECT_TRUE(IsShown("yard"));
}

TEST_F(Travel, AnInstantSwitchInMidTransitionLeavesNothingStuck) {
  Play("trial");
  Touch("to_study");
  // The other door test still finds the transition running at 0.43 seconds, so 0.2 cuts into the
  // middle of the zoom. The camera must then be back at its full size, and the hall must take
  // touches again.
  Wait(0.2);
  loc->sublocsController->switcher->InstantSwitch();
  SkipTalk();
  EXPECT_EQ(Camera::Main()->orthographicSize, 13);
  Go("switch_button");
  EXPECT_TRUE(CanTouch("cup"));
}

TEST_F(Travel, AResumedClueWaitsForEachFirstLineAndThenLocksThePlayerIn) {
  Play("trial", kAllObjects);
  Touch("to_chest");
  // No frame passes between the tap on the chest and the activation, and the close-up must not be
  // left open over the clue's story.
  loc->ActivateLastElement();
  EXPECT_FALSE(IsShown("chest"));
  SkipTalk();

  Go("switch_button");
  // The clue holds its own hint back until the side's first line has been heard, then locks the
  // player in on this side. The same order repeats in the yard, where the yard's line comes before
  // "Ready.".
  EXPECT_EQ(Listen(), (Texts{"The Sheriff opens.", "Wrong screen."}));
  EXPECT_FALSE(CanTouch("switch_button"));
  Go("to_yard");
  EXPECT_EQ(Listen(), (Texts{"A yard.", "Ready.", "Come in, Dalvo.", "Here, Sheriff.", "The end."}));
  // The pair records where the player stood at activation, not on arrival, so both stay false
  // though the story ended in the right place.
  EXPECT_EQ(Clue()->handled, std::pair(false, false));
  EXPECT_FALSE(CanTouch("yard/exit_button"));
}

TEST_F(Travel, AClueWhoseSideWasLeftOnItsScreenAsksOnlyForTheSide) {
  Play("trial");
  GoToYard();
  // The Sheriff's side keeps the yard as its open screen, so at activation the side is wrong but
  // the screen is right, hence the pair {false, true} and no "Wrong screen." hint.
  Go("switch_button");
  loc->ActivateLastElement();
  EXPECT_EQ(Listen(), Texts{"Wrong side."});
  Go("switch_button");
  EXPECT_EQ(Listen().at(0), "Ready.");
  EXPECT_EQ(Clue()->handled, std::pair(false, true));
}

TEST_F(Travel, AClueLetsThePlayerFinishTheLineThatIsOpen) {
  Play("trial");
  Touch("vase");
  // Two frames are enough to open the vase's line but not to finish it, so the clue is activated
  // while it is still being typed.
  Step(2);
  loc->ActivateLastElement();
  EXPECT_EQ(Listen(), (Texts{"A vase.", "Wrong side."}));
}

TEST_F(Travel, AClueActivatedOnTheWayOutOfItsScreenLetsThePlayerComeBack) {
  Play("trial");
  GoToYard();
  // The clue is activated before a frame passes, with the player already leaving the yard. It has
  // to treat the yard as left and ask for it again once the transition is over.
  Touch("yard/exit_button");
  loc->ActivateLastElement();
  Wait(1.1);
  EXPECT_EQ(Listen(), Texts{"Wrong screen."});
  Go("to_yard");
  SkipTalk();
  EXPECT_TRUE(isEnded);
}

TEST_F(Travel, AHeldStepKeepsThePlayerInTheViewUntilItEnds) {
  Play(Load(Variant("study: {WaysOutHolder: {}}")));
  Go("to_study");
  const auto holder = Find<WaysOutHolder>("study");
  holder->Hold();
  holder->Hold();
  // Neither the way back nor the side switch may work under the hold. The puzzle still opens from
  // the study, but its close button is held as well, so the player ends up with the puzzle open
  // over the study.
  for (const char* wayOut : {"study/exit_button", "switch_button"}) Touch(wayOut);
  Touch("to_puzzle");
  Touch("puzzle/close_button");
  Wait(2);
  EXPECT_TRUE(IsShown("puzzle") && IsShown("study") && IsShown("dalvo_side"));
  EXPECT_FALSE(loc->sublocsController->switcher->IsAnimating());

  // One release is enough however often it held; the way back works again at once.
  holder->Release();
  Touch("puzzle/close_button");
  Step();
  EXPECT_FALSE(IsShown("puzzle"));
  Go("study/exit_button");
  EXPECT_TRUE(IsShown("hall"));

  // Held from a routine: the way opens when the step ends, or when the step is stopped because its view was shut.
  loc->StartRoutine(Machine(loc->node, 3));
  Go("switch_button");
  EXPECT_TRUE(IsShown("dalvo_side"));
  Wait(3);
  Touch("to_chest");
  SkipTalk();
  const auto chest = Find<CloseUp>("chest");
  // At 30 seconds the step outlasts the rest of the test, so the way can open solely because
  // shutting the chest's node stops the routine and destroys its hold.
  chest->StartRoutine(Machine(chest->node, 30));
  Step();
  Touch("chest/close_button");
  Step();
  EXPECT_TRUE(IsShown("chest"));
  chest->node->SetActive(false);
  Go("switch_button");
  EXPECT_TRUE(IsShown("sheriff_side") && !IsShown("dalvo_side"));
}

TEST_F(Travel, AHeldStepKeepsThePlayerOnAScreenThatBothSidesSee) {
  Play(Load(Variant(kPorch)));
  Go("to_study");
  Go("to_porch");
  // The routine runs on the location, but the hold is taken for the porch, a screen that both
  // sides share. The exit, the door and the side switch must all respect it. The two waits add up
  // to the 5 seconds of the step, after which the exit works.
  loc->StartRoutine(Machine(Find("porch"), 5));
  for (const char* wayOut : {"porch/for_dalvo/exit_button", "to_hall_from_porch", "switch_button"}) Touch(wayOut);
  Wait(2);
  EXPECT_TRUE(IsShown("porch/for_dalvo") && !IsShown("hall") && !IsShown("study"));
  Wait(3);
  Go("porch/for_dalvo/exit_button");
  EXPECT_TRUE(IsShown("study"));
}

TEST_F(Travel, AClueEndsThePlayOnceAndNothingEndsItBeforeItIsActivated) {
  Play(Load(Variant("vase: {ClickCatcher: {OnClicked: clue.CompleteClue(true)}}")));
  int ends = 0;
  loc->OnLocEndedCallback.Add(this, [&](Ref<Location>, bool) { ++ends; });
  Touch("vase");
  Wait(3);
  // Completing a clue that has not been activated has no effect: the location doesn't end and no
  // line is spoken.
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(IsTalking());

  GoToYard();
  // A scene event finishes the story as soon as the clue is activated; the story's call then completes it again.
  loc->clueItem->OnClueActivatedEvent.Add(this, [&] { loc->clueItem->CompleteClue(true); });
  loc->ActivateLastElement();
  // Each turn taps away the open lines and then leaves 2 seconds for whatever follows, so a second
  // ending would have time to show up in the count.
  for (int turn = 0; turn < 3; ++turn) Listen(), Wait(2);
  EXPECT_TRUE(Clue()->handled && !IsTalking());
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace test
