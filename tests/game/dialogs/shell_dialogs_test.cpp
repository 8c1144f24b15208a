/*
 * Runs the rating, invitation, chapter, promotion and quit dialogs and the connection toast, and
 * checks their movement and what they leave behind: links opened on the machine, flags kept by
 * DataLocalSaver and lines in the event journal. The fixture starts analytics first and then
 * gathers the journal's lines into one string, which tests search for event names. The last test
 * opens dialogs one after another in every language to measure their layout.
 */
#include "game/dialogs/dialog_stage.h"
#include "game/dialogs/do_you_want_to_quit_dialog.h"
#include "game/save/data_local_saver.h"
#include "platform/services/event_journal.h"
#include "support/interface.h"

namespace test {
namespace {

class ShellDialogsTest : public DialogStage {
 public:
  ShellDialogsTest() {
    Service<AnalyticsLogger>();
    Service<AnalyticsControl>().InitAnalytics();
    WaitUntil([] { return Service<AnalyticsControl>().IsAnalyticsReady(); });
    // Joined only after the wait for analytics, so what was written before that is left out.
    Service<platform::EventJournal>().OnWritten.Add(this, [this](const Json& line) { journal += line.Dump(); });
  }
  // Searches everything gathered since the test began, as the journal is never cleared.
  bool WasReported(std::string_view part) const { return journal.find(part) != std::string::npos; }

  const GameConfig& config = Service<GameConfig>();
  std::string journal;
};

TEST_F(ShellDialogsTest, OnlyTheRateButtonRecordsARating) {
  // Closing goes first, because a rating once recorded would hide whether closing leaves it alone.
  for (const bool rates : {false, true}) {
    DialogsManager::ShowRateDialog();
    AwaitOpen("RateDialog");
    Tap(rates ? "rate" : "close");
    AwaitClosed("RateDialog");
    EXPECT_EQ(DataLocalSaver::IsAppRated(), rates);
  }
  EXPECT_EQ(machine.openedLinks, std::vector{config.AndroidRatingURI});
}

TEST_F(ShellDialogsTest, TheStarsDropInTurnAndOnlyTheLastKeepsPulsing) {
  DialogsManager::ShowRateDialog();
  AwaitOpen("RateDialog");
  EXPECT_EQ(Find<Image>("star_5/star")->color.a, 0);
  Wait(0.7);
  // The first star has landed while the fifth is still above its place.
  EXPECT_EQ(Find<Rect>("star_1/star")->AnchoredPosition(), Vec2(0));
  EXPECT_GT(Find<Rect>("star_5/star")->AnchoredPosition().y, 0);
  Wait(10);
  EXPECT_EQ(Find<Image>("star_4/pulse")->color.a, 0);
  // The pulse comes and goes, so the test waits for a frame at its peak instead of looking once.
  EXPECT_TRUE(WaitUntil([] { return Find<Image>("star_5/pulse")->color.a == 1; }, 2));
}

TEST_F(ShellDialogsTest, TheInvitationStaysOpenForASecondPage) {
  DialogsManager::ShowFacebookDialog();
  AwaitOpen("FacebookDialog");
  Tap("news");
  Wait(2);
  Tap("photos");
  EXPECT_EQ(machine.openedLinks, (std::vector{config.FacebookPageLink, config.InstagramPageLink}));
}

TEST_F(ShellDialogsTest, ACompletedChapterIsReportedAndShowsTheReadyLineOnlyWhenTheNextIsReady) {
  // A copy, so that changing isNextPartReady leaves the shared configuration alone.
  PartInfo info = Chapter(GamePartType::Part_1);
  for (const bool isReady : {false, true}) {
    info.isNextPartReady = isReady;
    DialogsManager::ShowPartCompletedDialog(info, Count<PartCompletedDialog>());
    AwaitOpen("PartCompletedDialog");
    EXPECT_EQ(TextOf("over_text"), info.partOverText.Get());
    EXPECT_EQ(Shows("ready_text"), isReady);
    // The link buttons close this dialog as well, so no tap on close is needed.
    Tap(isReady ? "news" : "photos");
    AwaitClosed("PartCompletedDialog");
    EXPECT_TRUE(WasReported(isReady ? "facebook_clicked_Part_1" : "instagram_clicked_Part_1"));
  }
  EXPECT_TRUE(WasReported("part_completed_shown_Part_1"));
  EXPECT_EQ(machine.openedLinks, (std::vector{config.InstagramPageLink, config.FacebookPageLink}));
  EXPECT_EQ(closings, 2);
}

TEST_F(ShellDialogsTest, AComingChapterMovesItsLinesUpAndIsNotReported) {
  const PartInfo& info = Chapter(GamePartType::Part_2);
  DialogsManager::ShowComingSoonDialog(info);
  AwaitOpen("PartCompletedDialog");
  // Switched while the dialog is open, so its lines must follow the language.
  Locale::Select("es");
  EXPECT_EQ(TextOf("title_label"), info.partOverText.Get());
  // The chapter's lines each move up one place: the over text becomes the title and the ready text
  // takes the line below, which leaves ready_text hidden.
  EXPECT_EQ(TextOf("over_text"), info.partReadyText.Get());
  EXPECT_TRUE(Find<Image>("cover")->sprite == info.packIcon);
  EXPECT_FALSE(Shows("ready_text"));
  EXPECT_FALSE(WasReported("part_completed_shown"));
}

TEST_F(ShellDialogsTest, ThePromotionOffersOneStoreAndRecordsTheVisit) {
  DialogsManager::ShowDalvoPromoDialog();
  AwaitOpen("FindDalvoPromoDialog");
  EXPECT_FALSE(Shows("get_game_ios"));
  Tap("get_game");
  AwaitClosed("FindDalvoPromoDialog");
  EXPECT_TRUE(DataLocalSaver::IsStoreOpened());
  EXPECT_EQ(machine.openedLinks, std::vector{config.GooglePlay_DALVO_StoreLink});
  EXPECT_TRUE(WasReported("GooglePlayBtnClicked"));
}

TEST_F(ShellDialogsTest, TheToastRisesAndFadesBeforeItGoes) {
  DialogsManager::ShowNoConnectionPopup();
  ASSERT_TRUE(WaitUntil([] { return Shows("toast"); }));
  const int start = Edges("toast")[1];
  Wait(1.65);
  // The rise of 200 is complete at 1.65 seconds with the fade already under way; by 1.95 the toast
  // is gone.
  EXPECT_EQ(Edges("toast")[1], start + 200);
  EXPECT_TRUE(Shows("toast"));
  EXPECT_LT(Find<Label>("toast_label")->color.a, 1);
  Wait(0.3);
  EXPECT_FALSE(Shows("toast"));
}

TEST_F(ShellDialogsTest, TheQuitQuestionHidesItselfAndThenAnswers) {
  const auto dialog = Load("Question: {use: quit_dialog}")->Get<DoYouWantToQuitDialog>();
  std::vector<bool> answers;
  for (const char* button : {"no", "yes"}) {
    dialog->Show({this, [&](bool quit) {
                    // Runs inside the answer, so the dialog must already be hidden by then. The
                    // list of answers proves that this was reached both times.
                    EXPECT_FALSE(Shows("Question"));
                    answers.push_back(quit);
                  }});
    Step();
    Tap(button);
  }
  EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(ShellDialogsTest, EveryDialogFitsTheScreenAndItsWordsInEveryLanguage) {
  using Dialogs = DialogsManager;
  // PartCompletedDialog stands twice, since a finished and a coming chapter fill it with different
  // texts.
  const std::vector<std::pair<std::string, std::function<void()>>> dialogs = {
      {"SettingDialog", [] { Dialogs::ShowSettingDialog(); }},
      {"LocalDialog", [] { Dialogs::ShowLocaleDialog(); }},
      {"RateDialog", [] { Dialogs::ShowRateDialog(); }},
      {"FacebookDialog", [] { Dialogs::ShowFacebookDialog(); }},
      {"FindDalvoPromoDialog", [] { Dialogs::ShowDalvoPromoDialog(); }},
      {"NoRewardedAvailableDialog", [] { Dialogs::ShowNoRewardedDialog(); }},
      {"ErrorInfoDialog", [] { Dialogs::ShowErrorDialog(GameGeneralTexts().noConnectionText.Get()); }},
      {"PartCompletedDialog", [] { Dialogs::ShowPartCompletedDialog(Chapter(GamePartType::Part_1)); }},
      {"PartCompletedDialog", [] { Dialogs::ShowComingSoonDialog(Chapter(GamePartType::Part_2)); }},
  };
  for (const LocaleInfo& locale : Locale::Available()) {
    Locale::Select(locale.code);
    for (const auto& [key, show] : dialogs) {
      SCOPED_TRACE(key + " in " + locale.code);
      show();
      AwaitOpen(key);
      // The canvas reaches from -1080 to 1080, so neither end of the dialog may be cut off.
      EXPECT_LT(Edges("close")[3], 1080);
      EXPECT_GT(Edges("panel")[1], -1080);
      for (const Ref<Label>& label : Find(key)->GetAllInChildren<Label>()) {
        EXPECT_FALSE(label->Overflows()) << label->Text();
      }
      Tap("close");
      // Must be gone before the next is shown: two entries in a row share a key, and AwaitOpen
      // could find the old one.
      AwaitClosed(key);
    }
  }
}

}  // namespace
}  // namespace test
