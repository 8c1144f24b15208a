/*
 * Plays the tutorial step by step and checks what the player can touch, see and read. BootAt
 * enters it at a chosen object through the saved mask, Reach carries the conversation on until the
 * wanted item can be touched, and the tap and drag helpers note the enlarged picture before they
 * act. BootAt may be called twice in a test: marked and journal keep their contents, so a test
 * that needs a fresh record must empty them first.
 */
#include "engine/text/locale.h"
#include "game/dialogs/tutorial_text_extension.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/services/event_journal.h"
#include "support/game_stage.h"

namespace test {
namespace {

using namespace story::tutorial;

class TutorialTest : public GameStage {
 protected:
  // The indices serve as bits of the saved state and as places in the row of pictures. kAllFound
  // is no object but the index after the last.
  static constexpr int kWallet = 0, kBall = 1, kChair = 2, kDog = 3, kHeart = 5, kAllFound = 6;

  /// Starts the game with the objects before that one found.
  void BootAt(int object) {
    // Sets the bits below the object: kChair = 2 gives 0b11, kWallet gives 0 and kAllFound
    // 0b111111.
    DataLocalSaver::SaveLocationState(LocName::Tutorial, (1 << object) - 1);
    Boot();
    World::AppServices().Resolve<platform::EventJournal>().OnWritten.Add(
        this, [this](const Json& entry) { journal += entry.Dump(); });
  }

  void Reach(std::string_view item) {
    ASSERT_TRUE(TalkUntil([&] { return CanTouch(item); })) << item;
  }
  void TapWhenAsked(std::string_view item) {
    Reach(item);
    // Read before the tap, which may finish the step and move the mark to another picture.
    marked.push_back(MarkedPicture());
    Tap(item);
    Wait(0.1);
  }
  void DragWhenAsked(std::string_view item, Vec2 to) {
    Reach(item);
    Wait(1);
    marked.push_back(MarkedPicture());
    Drag(Find(item)->Position(), to);
  }
  void FetchFlowers() {
    for (const char* item : {"outside/door", "office/exit_button", "car_door", "flowers"}) TapWhenAsked(item);
    Wait(2);
    Touch("collect_dusk");
    TapWhenAsked("outside/door");
  }

  /// The place of the enlarged picture in the row; negative for none.
  static int MarkedPicture() {
    const auto& row = Service<UIGamePlay>().uiItems;
    const auto slot = std::ranges::find_if(row, [](const auto& each) { return each->node->LocalScale().x > 1; });
    return slot == row.end() ? -1 : static_cast<int>(slot - row.begin());
  }
  static SortingLayer LayerOf(std::string_view item) { return Find<Renderer>(item)->sortingLayer; }
  static bool IsHelping() { return IsShown("guiding_hand") && IsShown("Tutorial/dark_overlay"); }
  // Both are asked for, since the completion could be saved while the location is still open.
  static bool IsOver() { return DataLocalSaver::IsLocationCompleted(LocName::Tutorial) && !Session().Location(); }

  std::vector<int> marked;
  std::string journal;
};

TEST_F(TutorialTest, OnlyTheItemAskedForAnswersAndHelpComesAfterThreeSeconds) {
  BootAt(kWallet);
  Reach("wallet");
  for (const char* other : {"stick", "outside/door", "backpack_button", "open_settings", "quit", "item_1"}) {
    EXPECT_FALSE(CanTouch(other)) << other;
  }
  // 2.5 s brings only the glow; by 3.2 s the hand and the dark overlay must have joined it.
  Wait(2.5);
  EXPECT_TRUE(IsShown("wallet_glow"));
  EXPECT_FALSE(IsShown("guiding_hand") || IsShown("Tutorial/dark_overlay"));
  Wait(0.7);
  EXPECT_TRUE(IsHelping());
  EXPECT_EQ(LayerOf("wallet"), SortingLayer::Overlay);

  Tap("wallet");
  Step(2);
  EXPECT_FALSE(IsShown("guiding_hand") || IsShown("Tutorial/dark_overlay") || IsShown("wallet_glow"));
  EXPECT_EQ(LayerOf("wallet"), SortingLayer::VeryTop) << "the found effect plays over everything";
}

TEST_F(TutorialTest, AMissedDragLeavesTheItemAboveTheDarkAndTheHandAtWork) {
  BootAt(kBall);
  Reach("stick");
  ASSERT_TRUE(WaitUntil(IsHelping));
  DragWhenAsked("stick", {-4, 6});
  EXPECT_TRUE(IsTalking());
  Wait(1);
  EXPECT_EQ(LayerOf("stick"), SortingLayer::Overlay);
  // The hand must reach the target, return to the stick and reach the target again, which shows
  // that its loop goes on after the miss.
  for (const char* end : {"stick_target", "stick", "stick_target"}) {
    EXPECT_TRUE(
        WaitUntil([&] { return glm::distance(Find("hand_pivot")->Position(), Find(end)->Position()) < 0.01f; }));
  }

  DragWhenAsked("stick", Find("stick_target")->Position());
  Step(2);
  EXPECT_EQ(LayerOf("ball_on_car"), SortingLayer::Default);
  EXPECT_FALSE(tween::IsTweening(Find("hand_pivot")));
}

TEST_F(TutorialTest, EveryStepMarksThePictureOfTheObjectThatItLeadsTo) {
  BootAt(kChair);
  TapWhenAsked("outside/door");
  Reach("chair_seat");
  // This swipe does not go through DragWhenAsked, as it starts from the collider's centre and not
  // from the node's position, so the picture is noted here.
  marked.push_back(MarkedPicture());
  const Vec2 seat = Find<Collider>("chair_seat")->Bounds().Centre();
  Drag(seat, seat + Vec2(2.5f, 0), 0.15);
  DragWhenAsked("chair_back", Find("chair_back_target")->Position());
  for (const char* item : {"chair", "poster", "dog"}) TapWhenAsked(item);
  EXPECT_EQ(marked, (std::vector{kChair, kChair, kChair, kChair, kDog, kDog}));

  marked.clear();
  BootAt(kHeart);
  FetchFlowers();
  DragWhenAsked("flowers_carried", Find("flowers_target")->Position());
  TapWhenAsked("heart");
  // Parentheses make seven copies of kHeart: five taps in FetchFlowers, then the drag and the last
  // tap.
  EXPECT_EQ(marked, std::vector(7, kHeart));
}

TEST_F(TutorialTest, TheBackpackStaysOpenAfterAMissedDrop) {
  BootAt(kHeart);
  FetchFlowers();
  DragWhenAsked("flowers_carried", {5, 4});
  Step(2);
  EXPECT_FALSE(IsShown("info_bottom")) << "it would cover the Sheriff's answer";
  // No touch reopens the backpack after the missed drop: the flowers must become touchable again
  // once the answer is over.
  Reach("flowers_carried");
  Wait(20);
  EXPECT_TRUE(IsShown("info_bottom"));
  EXPECT_TRUE(CanTouch("flowers_carried"));
  EXPECT_GT(Find<Renderer>("flowers_carried")->sortingOrder, Find<Renderer>("belt_strap")->sortingOrder);
}

TEST_F(TutorialTest, TheLocationEndsOnlyAfterTheLastConversation) {
  BootAt(kHeart);
  FetchFlowers();
  DragWhenAsked("flowers_carried", Find("flowers_target")->Position());
  TapWhenAsked("heart");
  // Nobody taps the conversation on for 30 s, so it must still be open and nothing may be marked
  // as completed yet.
  Wait(30);
  EXPECT_TRUE(IsTalking());
  EXPECT_FALSE(DataLocalSaver::IsTutorialCompleted() || IsOver());
  EXPECT_TRUE(TalkUntil(IsOver));
  EXPECT_TRUE(DataLocalSaver::IsTutorialCompleted());
}

TEST_F(TutorialTest, APlayResumedWithEverythingFoundEndsAndItsStartIsReportedOnce) {
  BootAt(kWallet);
  Reach("wallet");
  // The exchange empties the journal, so that the searches below see only the resumed play.
  EXPECT_NE(std::exchange(journal, {}).find("tutorial_started"), std::string::npos);

  BootAt(kAllFound);
  EXPECT_TRUE(TalkUntil(IsOver));
  EXPECT_EQ(journal.find("tutorial_started"), std::string::npos);
  EXPECT_NE(journal.find("tutorial_finished"), std::string::npos);
}

// The backpack hangs under the top bar from the first step on, and the instruction at the top must not hide it.
TEST_F(TutorialTest, TheInstructionAtTheTopLeavesTheBackpackInSight) {
  const auto onScreen = [](std::string_view path, Ref<Camera> camera) {
    const Ref<Node> node = Find(path);
    // The two nodes are seen by different cameras, so their boxes can only be compared after each
    // is taken through its world matrix and its own view to the screen.
    const Box box = Apply(node->WorldMatrix(), node->box), view = Camera::ViewOf(camera);
    return Box{ViewToScreen(view, box.min), ViewToScreen(view, box.max)};
  };
  BootAt(kWallet);
  Reach("wallet");
  Wait(1);
  ASSERT_TRUE(IsShown("info_top"));
  EXPECT_FALSE(onScreen("info_top", Camera::Interface()).Overlaps(onScreen("backpack_button", Camera::Main())));
}

TEST_F(TutorialTest, EveryInstructionFitsItsPanelInBothLanguages) {
  BootAt(kWallet);
  Reach("wallet");
  const auto& t = Session().Location()->LocText<TextData_Tutorial>();
  const auto panel = Find<PopupInfoPanel>("info_panel");
  // 16 texts in two places and two languages make 64 checks. The language is chosen first, as the
  // inner loops show each text in the one then in force.
  for (const char* language : {"en", "es"}) {
    Locale::Select(language);
    for (const LocationText& text :
         {t.tutWalletText, t.tutBallStartText, t.tutBallCollectText, t.tutDoorOpenText, t.tutChairSwipeText,
          t.tutChairBackDragText, t.tutChairCollectText, t.tutPosterClickText, t.tutDogText, t.tutFlagSwipeText,
          t.tutBatonText, t.tutExitBtnText, t.tutCarDoorText, t.tutFlowersText, t.tutFlowersFromBPText,
          t.tutHeartText}) {
      for (const bool isOnBottom : {false, true}) {
        panel->ShowPanel(isOnBottom, TutorialTextExtension::ConvertToTutorialText(text.LocalizedText), false, {});
        const Ref<Label> label = isOnBottom ? panel->infoBottomLabel : panel->infoTopLabel;
        EXPECT_FALSE(label->Overflows()) << text.LocalizedText.Get();
      }
    }
  }
}

TEST_F(TutorialTest, APlayCutShortLeavesNothingBehindAndAReplayRunsEveryStep) {
  BootAt(kBall);
  Reach("stick");
  GameManager::shared->BackButtonClicked();
  Wait(5);
  EXPECT_FALSE(IsShown("top_bar_blocker") || IsShown("info_top"));

  // The mask saved by BootAt has the wallet as found, but a replay of a completed location starts
  // from the wallet again.
  DataLocalSaver::SaveLocationCompleted(LocName::Tutorial, true);
  Touch("icon_Tutorial");
  Reach("wallet");
}

}  // namespace
}  // namespace test
