/*
 * Plays the Awakening location by touches, direct calls to its handlers and waits, then reads the
 * result from shown nodes, spoken lines and animation names. The plain tests choose their own
 * starting finds, while the clue tests share a fixture that begins with everything found. Talk
 * gates progress, so nearly each step is followed by SkipTalk; a line left open would still count
 * as talking at the next check. Step passes frames and Wait passes seconds, and several checks
 * depend on the exact sum of both.
 */
#include "awakening_stage.h"
#include "engine/rig/rig.h"
#include "story/10_awakening/item_clue_awakening.h"
#include "story/10_awakening/loc_awakening.h"
#include "story/10_awakening/text_data_awakening.h"

namespace test {
namespace {

using namespace story::awakening;

class AwakeningTest : public AwakeningStage {
 public:
  Ref<LocAwakening> Loc() const { return loc.As<LocAwakening>(); }
  // Looks at the node's own switch, not at its parents, so an item counts as carried even while
  // the place it hangs in is hidden.
  static bool Has(std::string_view carried) { return Find(carried)->IsActive(); }
  const TextData_Awakening& Texts() const { return loc->LocText<TextData_Awakening>(); }
  /// Whether the line open is the first of that talk.
  bool Opens(const std::vector<LocationText>& talk) {
    // Compares the first 24 bytes, as Opening does for keys. Said waits three seconds for the
    // typing, so calling this also moves the game on. An empty talk throws at at(0).
    return Said().find(talk.at(0).LocalizedText.Get().substr(0, 24)) != std::string::npos;
  }
};

TEST_F(AwakeningTest, TheAmbulanceAndTheElevatorSayTheirFirstLineOnce) {
  OpenOutside();
  Go("to_ambulance");
  EXPECT_TRUE(Says("sheriff_enters_ambulance"));
  SkipTalk();
  Go("ambulance/exit_button");
  EXPECT_FALSE(IsTalking()) << "the front has nothing to say";
  Go("to_ambulance");
  EXPECT_FALSE(IsTalking());
  Go("switch_button");
  SkipTalk();
  Go("to_elevator");
  EXPECT_TRUE(Says("dalvo_enters_elevator_first_time"));
  SkipTalk();
  // The way into the corridor appears once the doors are open, so the second visit to the elevator
  // has to go through them.
  Touch("open_button");
  Go("enter_to_corridor");
  Go("to_elevator");
  EXPECT_FALSE(IsTalking());
}

TEST_F(AwakeningTest, ACoinWithoutTheNumberIsAnsweredAndTheCallDrawsTheNurseAway) {
  OpenOutside();
  Loc()->OnCoinDroppedWrong();
  EXPECT_TRUE(Says("sheriffOnPhoneIfNoNumber"));
  SkipTalk();
  // Switching the node on stands for having learnt the number; the same wrong drop then takes the
  // other branch.
  Find("number_known")->SetActive(true);
  Loc()->OnCoinDroppedWrong();
  Step(3);
  EXPECT_FALSE(IsTalking()) << "once the number is known, only a buzz";

  // The handler is called directly, so no coin has to be dragged. One step lights the first lamp,
  // half a second the second, and 0.5 + 1.55 = 2.05 seconds passes the 4 x 0.5 = 2 that the
  // dialling takes.
  Loc()->OnCoinDroppedInPhone();
  Step();
  EXPECT_TRUE(IsShown("dial_light_0"));
  Wait(0.5);
  EXPECT_TRUE(IsShown("dial_light_1"));
  EXPECT_FALSE(IsShown("phone_talk"));
  Wait(1.55);
  EXPECT_TRUE(IsShown("phone_talk")) << "four lights, half a second each";
  EXPECT_TRUE(Opens(Texts().phoneCall)) << "the nurse answers first";
  SkipTalk();
  // These are the lasting results of the call, looked at after its talk has been tapped through.
  EXPECT_TRUE(Loc()->IsSheriffTalkedToNurse());
  EXPECT_FALSE(IsShown("phone_talk"));
  EXPECT_TRUE(IsShown("token"));
  EXPECT_TRUE(Find("nurse_gone")->IsActive());

  Go("switch_button");
  EXPECT_TRUE(Says("dalvo_after_switchig_back_to_him_after_reception_woman_gone"));
  SkipTalk();
  EXPECT_FALSE(IsShown("reception_nurse"));
  for (const char* thing : {"cassette", "elevator_card", "name_badge"}) {
    EXPECT_TRUE(CanTouch(thing)) << thing << " lies free on the desk";
  }
  // Away to the Sheriff and back to Dalvo: the remark about the missing nurse must not come a
  // second time.
  Go("switch_button");
  SkipTalk();
  Go("switch_button");
  EXPECT_FALSE(IsTalking()) << "said once";
}

TEST_F(AwakeningTest, AfterARestartWhatTheFindsNeedIsThereAgain) {
  // The call was made and its token found: the desk is still unguarded, and the tape and card can be taken.
  Open({"pocket_watch", "token"});
  EXPECT_FALSE(IsShown("reception_nurse"));
  Touch("cassette");
  Wait(2);
  Tap(Vec2(0, 0));
  Wait(3);
  EXPECT_TRUE(Has("cassette_carried"));
  // The location is let go before it is played again, so the next part starts from its own list of
  // finds and not from what was just taken.
  ReleaseLocation();

  // The old man's coin was given, and the call not made: the coin lies on the bench again.
  OpenOutside({"pocket_watch"});
  // The nurse sits in Dalvo's half while the Sheriff's is on screen, so her own switch is checked
  // rather than whether she is shown.
  EXPECT_TRUE(Find("reception_nurse")->IsActive());
  EXPECT_TRUE(CanTouch("phone_coin"));
  EXPECT_FALSE(IsShown("ambulance/monitor")) << "the gauge, the cuff and the water have done their work";
  ReleaseLocation();

  // Nothing found: the nurse keeps the desk, and the player, the headphones and the bucket wait upstairs.
  Open();
  EXPECT_TRUE(CanTouch("nurse_target"));
  EXPECT_FALSE(Find<ItemInter>("cassette")->IsInteractionEnabled());
  for (const char* thing : {"player", "spare_headphones", "bucket", "rope_idle"}) EXPECT_TRUE(Find(thing)->IsActive());
}

/// Everything found: the clue is due in intensive care.
class ClueTest : public AwakeningTest {
 public:
  ClueTest() {
    Open(everything);
    clue = Find<ItemClue_Awakening>("clue");
    phil = Find<Rig>("phil");
  }
  // Stands in for a finished drag. The placed flag is set before the callback runs, so listeners
  // that ask about it already find it true, and the step lets their changes take effect.
  void Place(std::string_view item) {
    const Ref<ItemInter> inter = Find<ItemInter>(item);
    inter->SetPlaced(true);
    inter->OnActionFinishedCallback.Invoke();
    Step();
  }

  Ref<ItemClue_Awakening> clue;
  Ref<Rig> phil;
};

TEST_F(ClueTest, MusicReachesPhilOnlyWithTheTapeInAndTheHeadphonesOn) {
  ASSERT_TRUE(WaitUntil([&] { return clue->IsClueActivated; }, 10));
  SkipTalk();
  // The talk about the clue is tapped away first; screen 2 is where Phil lies.
  loc->sublocsController->ScreensController()->SwitchToScreen(2);
  SkipTalk();  // the room's first line
  ASSERT_TRUE(WaitUntil([&] { return phil->AnimationName() == "Idle_wake"; }, 5));
  Wait(1.5);
  EXPECT_TRUE(Opens({loc->LocTextData().clueReady}));
  SkipTalk();
  EXPECT_TRUE(Find("clue_open")->IsActive());

  Place("cassette_carried");
  // The tape needs this report besides being placed. With no headphones on yet, the animation and
  // the music stay as they were.
  clue->OnCassetteDropped();
  EXPECT_EQ(phil->AnimationName(), "Idle_wake") << "the tape alone changes nothing";
  EXPECT_FALSE(clue->IsMusicStarted());

  // The bucket needs both the headphones and the hook before the rope will lower it.
  EXPECT_TRUE(IsShown("rope_idle"));
  Place("spare_headphones_carried");
  EXPECT_FALSE(Find<ItemInter>("rope_pull")->IsInteractionEnabled());
  Place("bucket");
  EXPECT_TRUE(Find<ItemInter>("rope_pull")->IsInteractionEnabled());
  EXPECT_FALSE(IsShown("rope_idle"));

  // Tape and headphones are now both in, which starts the music. The dream needs the player as
  // well, hence the 30 frames without it before the player is placed.
  Place("headphones");
  EXPECT_EQ(phil->AnimationName(), "Idle_with_music");
  EXPECT_TRUE(clue->IsMusicStarted());
  Step(30);
  EXPECT_FALSE(IsShown("dream")) << "the player is still missing";
  Place("player_carried");
  // From here the ending runs by itself as a chain: dream, cut scene, standing up, talk. Each link
  // has its own time limit, so a failure shows which one got stuck.
  ASSERT_TRUE(WaitUntil([&] { return IsShown("dream"); }, 6));
  ASSERT_TRUE(WaitUntil([&] { return clue->IsCutSceneFinished(); }, 8));
  ASSERT_TRUE(WaitUntil([&] { return phil->AnimationName() == "Stand_up"; }, 3));
  ASSERT_TRUE(WaitUntil([&] { return IsTalking(); }, 6));
  EXPECT_TRUE(Opens(Texts().dalvoAndPhilTalk)) << "Phil speaks first";
  SkipTalk();
  ASSERT_TRUE(WaitUntil([&] { return isEnded; }, 5));
}

// The same two items in the opposite order: headphones alone give the frowning idle, and the tape
// then changes it to the one with music.
TEST_F(ClueTest, HeadphonesWithoutTheTapeMakePhilFrown) {
  ASSERT_TRUE(WaitUntil([&] { return clue->IsClueActivated; }, 10));
  SkipTalk();
  loc->sublocsController->ScreensController()->SwitchToScreen(2);
  SkipTalk();
  Place("headphones");
  EXPECT_EQ(phil->AnimationName(), "Idle_without_music");
  Place("cassette_carried");
  clue->OnCassetteDropped();
  EXPECT_EQ(phil->AnimationName(), "Idle_with_music");
}

}  // namespace
}  // namespace test
