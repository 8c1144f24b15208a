/*
 * Plays the forensic location through its computer, safe, microscope and analyser, by touch and in
 * places by calling the computer's handlers directly. The computer has its own order: log in,
 * search the prints, then write the mail. Many checks fall while an effect is under way, when a
 * press, a skip or a second start must neither double the result nor leave something half changed;
 * events are counted for that. Others load items as already found and check that the scene agrees
 * with them.
 */
#include "engine/text/locale.h"
#include "engine/text/utf8.h"
#include "lab_stage.h"
#include "location/mini_game/mini_game.h"

namespace test {
namespace {

class ForensicTest : public LabStage {
 public:
  // Looked up at each call, so it follows the locale in force at that moment.
  static std::string Body() { return LocalizedString::Named("substance_send_email_content_text_dd").Get(); }
  // Returns a number to pass to Heard: 0 for the first event counted, 1 for the next. The handler
  // shares ownership of its counter, so the counter stays valid whichever of the fixture and the
  // event goes first, and growth of the vector does not move it.
  int Count(Event<>& event) {
    auto count = std::make_shared<int>(0);
    event.Add(this, [count] { ++*count; });
    counts.push_back(count);
    return static_cast<int>(counts.size()) - 1;
  }
  int Heard(int counter) const { return *counts.at(counter); }

  std::vector<std::shared_ptr<int>> counts;
};

TEST_F(ForensicTest, TheComputerAnswersNothingUntilEveryObjectIsFound) {
  Play("Forensic");
  SkipTalk();
  Go("to_lab");
  Touch("to_computer");
  SkipTalk();
  // Until all is found the real controls stay dead, and power_early and floppy_early answer with
  // words in their place.
  EXPECT_FALSE(CanTouch("power_button"));
  Touch("power_early");
  EXPECT_TRUE(IsTalking());
  SkipTalk();
  Touch("floppy_early");
  EXPECT_TRUE(IsTalking());
  SkipTalk();
  EXPECT_FALSE(Shows("login"));
  EXPECT_FALSE(Shows("laboratory/backpack/floppy_carried"));
}

TEST_F(ForensicTest, TheMailGoesOnlyAfterTheSearchAndClosingItsWindowEndsTheLocation) {
  AtTheComputer();
  Take("floppy");
  Use("floppy", "drive_target");
  EXPECT_TRUE(Shows("floppy_in"));
  EXPECT_EQ(ClueStep(), 3);
  LogIn();
  EXPECT_TRUE(Shows("desktop"));
  EXPECT_FALSE(CanTouch("power_button")) << "turning it on again would take the keys back for the password";

  Touch("mail_blocked");
  EXPECT_TRUE(IsTalking());
  SkipTalk();
  Touch("search_icon");
  Touch("search_button");
  EXPECT_FALSE(CanTouch("search_button"));
  EXPECT_FALSE(CanTouch("search_close"));
  // Pressed with the search still running: the screen may not close until the result is in.
  Touch("computer/close_button");
  Wait(0.6);
  EXPECT_TRUE(Shows("computer")) << "the search is not left half way";
  ASSERT_TRUE(WaitUntil(IsTalking));
  EXPECT_TRUE(Shows("no_match"));
  SkipTalk();
  Touch("search_close");
  Touch("mail_icon");
  SkipTalk();
  // No button is needed: the last letter of the right address starts the body typing. The box adds
  // the domain by itself.
  Type("dr.nolan");
  EXPECT_EQ(Shown("mail_box"), "dr.nolan@ward7.org");
  EXPECT_FALSE(CanTouch("send_button")) << "while the body types itself";
  Touch("computer/close_button");
  Wait(0.6);
  EXPECT_TRUE(Shows("computer")) << "nor is the typing";
  ASSERT_TRUE(WaitUntil([] { return CanTouch("send_button"); }));
  EXPECT_EQ(Shown("email_box"), Body());

  Touch("send_button");
  EXPECT_TRUE(Shows("sent_tab"));
  Wait(1);
  // Sending is not yet the end; the location waits for the sent window to be closed.
  EXPECT_FALSE(isEnded);
  EXPECT_EQ(ClueStep(), 8);
  Touch("sent_close");
  ASSERT_TRUE(WaitUntil(IsTalking));
  SkipTalk();
  // Either the end or one more talk may come next, and both are accepted here; the last check then
  // insists on the end.
  ASSERT_TRUE(WaitUntil([this] { return isEnded || IsTalking(); }));
  SkipTalk();
  EXPECT_TRUE(WaitUntil([this] { return isEnded; }, 2));
}

TEST_F(ForensicTest, TheBodyIsTypedOnceHoweverOftenItIsStarted) {
  AtTheComputer();
  LogIn();
  comp->OnOpenMailWindowClicked();
  const int started = Count(comp->OnStartedTyping), finished = Count(comp->OnFinishedTyping);
  Type("dr.nolan");
  Wait(1.5);
  // Deleting the n and typing it again makes the address right a second time, which starts the
  // body again over the one still running.
  Touch("key_back");
  Type("n");
  Wait(0.5);
  comp->TypeMailAnswerText();
  ASSERT_TRUE(WaitUntil([&] { return Heard(finished) > 0; }));
  Wait(3);
  // The three starts are the typed address, the mended one and the direct call. A single finish
  // shows that each new start replaced the one before it.
  EXPECT_EQ(Heard(started), 3);
  EXPECT_EQ(Heard(finished), 1);
  EXPECT_EQ(Shown("email_box"), Body());
}

TEST_F(ForensicTest, SpanishIsTypedAWholeLetterAtATime) {
  // Chosen before the location is loaded, so that its texts come up in Spanish.
  Locale::Select("es");
  AtTheComputer();
  LogIn();
  comp->OnOpenMailWindowClicked();
  Type("dr.nolan");
  // With one-byte letters alone, the checks below could not tell a letter from a byte.
  ASSERT_NE(utf8::Length(Body()), std::ssize(Body())) << "the words have letters of more than one byte";
  int steps = 0;
  // The cap on steps ends the loop even if the typing does not.
  for (std::string last; comp->IsTyping() && steps < 10000; ++steps) {
    Step();
    const std::string text = Shown("email_box");
    // A letter cut between its bytes would decode to the replacement character. An é, two bytes in
    // UTF-8, has to arrive in one step and count as one.
    EXPECT_EQ(utf8::Decode(text).find(U'\uFFFD'), std::u32string::npos) << text;
    EXPECT_LE(utf8::Length(text) - utf8::Length(last), 1);
    last = text;
  }
  EXPECT_EQ(Shown("email_box"), Body());
}

TEST_F(ForensicTest, AWrongEntryPressedAgainLeavesItsFieldAsItWasAndHoldsItsButton) {
  AtTheComputer();
  Touch("power_button");
  // One letter short of the right word; the t typed further down mends it.
  Type("biscui");
  const auto field = Find<Label>("password_box");
  const Vec3 scale = field->node->LocalScale();
  const Color color = field->color;
  const int started = Count(comp->OnWrongPassFxStarted), ended = Count(comp->OnWrongPassFxEnded);
  Touch("ok_button");
  EXPECT_FALSE(CanTouch("ok_button"));
  Wait(0.4);
  // Starts the effect again while the first run is half way and the field may already look
  // different. The second run must still end at the colour and scale taken before the first.
  comp->ValidatePassword();
  Wait(0.4);
  EXPECT_NE(field->color, color);
  Wait(1.5);
  EXPECT_EQ(Heard(started), 2);
  // The first run is dropped in favour of the second, so two starts give one end.
  EXPECT_EQ(Heard(ended), 1);
  EXPECT_NEAR(glm::distance(field->node->LocalScale(), scale), 0, 1e-4);
  EXPECT_EQ(field->color, color);
  EXPECT_TRUE(CanTouch("ok_button"));
  EXPECT_EQ(Shown("password_box"), "biscui") << "a wrong password stays to be mended";

  Type("t");
  Touch("ok_button");
  EXPECT_TRUE(Shows("desktop"));
}

TEST_F(ForensicTest, FieldsTakeTenCharactersThePasswordItsCaseAndTheAddressAnyCase) {
  AtTheComputer();
  comp->OnTurnOnCompClicked();
  comp->OnTurnOnCompClicked();
  Type("b");
  EXPECT_EQ(comp->PasswordTyped(), "b") << "a second start does not type twice";
  // With the b already there this makes twelve letters, of which the field keeps the first ten, b
  // to k.
  Type("cdefghijklm");
  EXPECT_EQ(Shown("password_box"), "bcdefghijk");
  // Differs from what was typed in the case of its last letter alone.
  comp->passwordToDial = "bcdefghijK";
  comp->ValidatePassword();
  EXPECT_FALSE(Shows("desktop"));
  comp->passwordToDial = "bcdefghijk";
  // The wrong entry's effect has to pass before the next check.
  Wait(2);
  comp->ValidatePassword();
  EXPECT_TRUE(Shows("desktop"));
  SkipTalk();

  comp->trueMailAddress = "Dr.Nolan";
  comp->OnOpenMailWindowClicked();
  Type("dr.nolan");
  EXPECT_TRUE(comp->IsTyping()) << "the address is right whatever its case";
  // Eight characters are in the field, so a and b fill it to ten and c is dropped; the domain does
  // not count towards the limit.
  Type("abc");
  EXPECT_EQ(Shown("mail_box"), "dr.nolanab@ward7.org");
  const int wrong = Count(comp->OnMailWrongFxStarted), sent = Count(comp->OnMailSent);
  comp->OnSendMailClicked();
  EXPECT_EQ(Heard(wrong), 1);
  EXPECT_EQ(Heard(sent), 0);
}

TEST_F(ForensicTest, TheSearchFlashesEachPrintTwiceInAnOrderThatRepeats) {
  AtTheComputer();
  LogIn();
  Touch("search_icon");
  Touch("search_blocked");
  EXPECT_TRUE(IsTalking()) << "the prints are on the floppy";
  SkipTalk();
  Touch("search_close");
  Take("floppy");
  Use("floppy", "drive_target");
  Touch("search_icon");
  Touch("search_button");
  std::vector<int> flashes;
  std::array<bool, 6> lit{};
  for (int frame = 0; frame < 60 * 6 && !Shows("no_match"); ++frame) {
    Step();
    for (int i = 0; i < 6; ++i) {
      const auto print = Find<SpriteRenderer>(fmt::format("fp_{}", i));
      // A print counts as lit above 0.85 alpha, and a flash is noted on the step where it becomes
      // lit, not on each step it stays so.
      const bool isLit = print->node->IsActiveInHierarchy() && print->color.a > 0.85f;
      if (isLit && !lit[i]) flashes.push_back(i);
      lit[i] = isLit;
    }
  }
  ASSERT_EQ(flashes.size(), 12u);
  // Sorted, the first six flashes must be each print once, in whatever order. The next six must
  // repeat that order, so flashes[0] equals flashes[6].
  std::vector<int> first(flashes.begin(), flashes.begin() + 6);
  std::ranges::sort(first);
  EXPECT_EQ(first, (std::vector{0, 1, 2, 3, 4, 5}));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(flashes[k], flashes[k + 6]);
}

TEST_F(ForensicTest, APaidSkipDuringAWrongCodeLightsTheKeysAndOpensTheSafeForGood) {
  Play("Forensic");
  SkipTalk();
  Go("to_store");
  Touch("to_safe");
  SkipTalk();
  // Taken before the skip, to prove further down that its price is paid exactly once.
  const int coins = Service<ResourceManager>().GetResourceCount();
  // The right code is 1962, so this one sets off the wrong-code effect that the skip then cuts
  // into.
  for (const char* key : {"press_1", "press_2", "press_3", "press_4"}) Touch(key);
  Wait(0.3);
  EXPECT_FALSE(Shows("keypad")) << "the wrong code is being shown";
  EXPECT_TRUE(Shows("display_wrong")) << "the display says it is wrong";
  Touch("safe/skip_button");
  Wait(0.4);
  EXPECT_TRUE(Shows("light_1"));
  EXPECT_FALSE(CanTouch("safe/close_button"));
  ASSERT_TRUE(WaitUntil([] { return Shows("badge"); }, 10));
  EXPECT_FALSE(Shows("door"));
  EXPECT_TRUE(Shows("door_open"));
  for (const char* light : {"light_1", "light_9", "light_6", "light_2"}) EXPECT_FALSE(Shows(light));
  EXPECT_EQ(Service<ResourceManager>().GetResourceCount(), coins - Service<GameConfig>().coinsResourceForSkip);
  Wait(2);
  EXPECT_FALSE(Shows("door")) << "the cut-short wrong code does not bring the keys back";
  EXPECT_EQ(HintStepOf("badge"), 2);
  Touch("badge");
  Wait(2);

  // Loading with the badge found must give the same open safe as playing up to it.
  ReleaseLocation();
  Play("Forensic", {"badge"});
  SkipTalk();
  Go("to_store");
  EXPECT_FALSE(Find<ClickCatcher>("to_safe")->IsInteractionEnabled()) << "no skip is offered for an open safe";
  EXPECT_TRUE(Shows("store_safe_open")) << "the store still shows it open";
  EXPECT_FALSE(Shows("safe_light"));
}

TEST_F(ForensicTest, TheRightCodeOpensTheSafeAndItsCheckHoldsTheWayOut) {
  Play("Forensic");
  SkipTalk();
  Go("to_store");
  Touch("to_safe");
  SkipTalk();
  for (const char* key : {"press_1", "press_9", "press_6", "press_2"}) Touch(key);
  // digit_0 holds the latest key and digit_1 the one before it, so after 1962 they read 2 and 6.
  EXPECT_EQ(Shown("digit_0") + Shown("digit_1"), "26");
  Touch("safe/close_button");
  Wait(0.1);
  EXPECT_TRUE(Shows("safe")) << "its check is not left half way";
  ASSERT_TRUE(WaitUntil([] { return Shows("badge"); }, 5));
  EXPECT_TRUE(Shows("door_open"));
  // The node's own state is asked, since the safe's screen is the one open here and not the store.
  EXPECT_FALSE(Find("store_safe_open")->IsActive()) << "shut in the store until its badge is taken";
  Touch("badge");
  Wait(2);
  Touch("safe/close_button");
  Wait(0.6);
  EXPECT_TRUE(Shows("store_safe_open")) << "the store shows the safe open";
  EXPECT_FALSE(Shows("safe_light"));
}

TEST_F(ForensicTest, APaidSkipDuringTheRightCodesEffectEndsInOneWin) {
  Play("Forensic");
  SkipTalk();
  Go("to_store");
  Touch("to_safe");
  SkipTalk();
  const int won = Count(Find<MiniGame>("safe")->OnWon);
  for (const char* key : {"press_1", "press_9", "press_6", "press_2"}) Touch(key);
  // The right code's effect is still playing, so two ways to a win are now under way at once.
  Touch("safe/skip_button");
  ASSERT_TRUE(WaitUntil([] { return Shows("badge"); }, 10));
  // Leaves time for a second win, which must not come.
  Wait(4);
  EXPECT_EQ(Heard(won), 1);
  EXPECT_TRUE(Shows("door_open"));
  EXPECT_TRUE(CanTouch("badge"));
}

TEST_F(ForensicTest, TheMicroscopeLightsUpWhenItsPlugReachesTheSocket) {
  Play("Forensic");
  SkipTalk();
  Go("to_lab");
  EXPECT_FALSE(Find("scope_lit")->IsActive());
  EXPECT_TRUE(Shows("scope_cord")) << "its loose lead shows in the laboratory";
  Touch("scope_cord");
  EXPECT_TRUE(IsTalking()) << "and says what it is when tapped";
  SkipTalk();
  Touch("to_microscope");
  SkipTalk();
  // Nothing can be picked up without light: the tweezers answer only after the plug is in.
  EXPECT_FALSE(CanTouch("tweezers"));
  Carry("plug", Where("socket"));
  Wait(1);
  EXPECT_TRUE(Find<ItemInter>("plug")->IsPlaced());
  EXPECT_TRUE(Shows("lamp_on"));
  EXPECT_TRUE(Find("scope_lit")->IsActive()) << "the microscope in the laboratory is lit as well";
  EXPECT_FALSE(Find("scope_cord")->IsActive()) << "and its lead no longer hangs loose";
  EXPECT_FALSE(Shows("scope_dark"));
  EXPECT_TRUE(CanTouch("tweezers"));
  EXPECT_EQ(HintStepOf("tweezers"), 2);
}

TEST_F(ForensicTest, TheAnalyserHoldsTheWayOutUntilItsReportIsOut) {
  Names found = everything;
  // The key and a73 still have to be fetched although the other finds are made. The key opens the
  // padlock, the hatch gives access to the capsule, and a73 comes out of that and goes into the
  // analyser.
  std::erase(found, "report");
  Play("Forensic", found);
  SkipTalk();
  Go("to_store");
  Swipe(Where("pocket_flap"), {0, -1});
  Wait(1);
  Take("key");
  Go("store/exit_button");
  Touch("to_tube");
  SkipTalk();
  Use("key", "padlock_target");
  EXPECT_TRUE(Shows("hatch_open"));
  Touch("capsule");
  Wait(0.5);
  Take("a73");
  Touch("tube/close_button");
  Wait(0.6);
  Go("to_lab");
  Use("a73", "a73_target");
  EXPECT_TRUE(Shows("a73_in"));
  EXPECT_TRUE(Shows("spinner"));
  Touch("lab/exit_button");
  Wait(0.6);
  EXPECT_TRUE(Shows("lab")) << "the analyser is not walked out of";
  // With the 0.6 above this makes 4 seconds since the way out was tried, and the report is still
  // not out.
  Wait(3.4);
  EXPECT_FALSE(Shows("report"));
  ASSERT_TRUE(WaitUntil(IsTalking, 3));
  EXPECT_TRUE(Shows("report"));
  EXPECT_FALSE(Shows("spinner"));
  SkipTalk();
  Go("lab/exit_button");
  EXPECT_FALSE(Shows("lab")) << "and then lets go";
  Go("to_lab");
  Touch("report");
  Wait(2);
  EXPECT_TRUE(Find<Findable>("report")->IsFound());
}

TEST_F(ForensicTest, AResumedPlayShowsNothingFoundOrUsedUp) {
  // No touch follows the loading, so the found names alone have to bring about everything checked
  // below.
  Start("Forensic", everything);
  for (const auto& name : everything) EXPECT_FALSE(Find(name)->IsActive()) << name;
  for (const char* gone :
       {"pocket_flap", "store/key", "store/coin", "tube/a73", "padlock", "hatch", "capsule", "doughnut_shelf",
        "scope_dark", "scope_cord", "door", "dust_sheet", "a73_target", "torch_glow", "safe_light"}) {
    EXPECT_FALSE(Find(gone)->IsActive()) << gone;
  }
  // Things that were opened or filled must show it: a found badge means an open safe, and a found
  // report means that a73 is in the analyser.
  for (const char* shown :
       {"hatch_open", "capsule_open", "a73_in", "lamp_on", "scope_lit", "door_open", "store_safe_open"}) {
    EXPECT_TRUE(Find(shown)->IsActive()) << shown;
  }
  EXPECT_FALSE(Find<ClickCatcher>("to_safe")->IsInteractionEnabled());
  EXPECT_FALSE(Find<ClickCatcher>("power_button")->IsInteractionEnabled()) << "until the clue is activated";
}

}  // namespace
}  // namespace test
