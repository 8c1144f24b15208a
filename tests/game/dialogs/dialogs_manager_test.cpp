/*
 * Covers how dialogs and the info panel open, close and call back, through DialogsManager,
 * UIInteractionHelper and the components themselves. Timing matters: the waits place a tap or a
 * check before, during or after a movement. Callbacks add to closings or write words into a
 * string, which shows their number or their order.
 */
#include "game/dialogs/dialog_stage.h"
#include "game/dialogs/popup_info_panel.h"
#include "game/dialogs/tutorial_text_extension.h"
#include "game/dialogs/ui_interaction_helper.h"
#include "support/interface.h"

namespace test {
namespace {

using DialogsManagerTest = DialogStage;
using InfoPanelTest = DialogStage;

constexpr const char* kNotice = DialogsManager::NO_REWARDED_AVAILABLE_DIALOG_KEY;

TEST_F(DialogsManagerTest, ADialogTakesNoTapWhileItMovesAndCallsBackOnceWhenReleased) {
  DialogsManager::ShowNoRewardedDialog(Count<DialogOnWire>());
  ASSERT_TRUE(WaitUntil([] { return Shows(kNotice); }));
  // AwaitOpen would wait for the landing; this tap comes while the dialog still moves and must be
  // lost.
  Wait(0.85);
  Tap("close");
  Wait(2);
  ASSERT_TRUE(Shows(kNotice));
  EXPECT_FLOAT_EQ(Find<Rect>("panel")->AnchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(Find<Image>("dimmer")->color.a, 0.7f);

  Tap("close");
  // The dialog is already closing, so this second tap must not bring a second call.
  Tap("ok");
  EXPECT_EQ(closings, 0);
  AwaitClosed(kNotice);
  Wait(1);
  EXPECT_EQ(closings, 1);
}

TEST_F(DialogsManagerTest, HidingCallsItsOwnCallbackFirstAndASecondShowingLandsWhereTheFirstDid) {
  const auto dialog = Load("Board: {use: dialog, children: {panel: {Rect: {at: [0, 120]}}}}")->Get<DialogOnWire>();
  std::string calls;
  // Each callback notes whether the board was still in sight: Hide's must run while it is, Show's
  // only once it has gone.
  dialog->Show({this, [&] { calls += Shows("Board") ? " closed too soon" : " closed"; }});
  Wait(0.5);
  dialog->Hide({this, [&] { calls += Shows("Board") ? "hidden" : "hidden too late"; }});
  Wait(0.7);
  EXPECT_TRUE(Shows("blocker"));
  Wait(0.3);
  EXPECT_EQ(calls, "hidden closed");

  dialog->Show({});
  AwaitOpen("Board");
  // The scene places the panel at 120, and neither the first showing nor the hiding may shift that
  // resting place.
  EXPECT_FLOAT_EQ(dialog->dialogTr->AnchoredPosition().y, 120);
}

TEST_F(DialogsManagerTest, ADialogThatFailsToLoadIsLoggedAndFreesItsCaller) {
  const std::vector<std::pair<std::string, std::function<void()>>> routes = {
      {"SettingDialog", [&] { DialogsManager::ShowSettingDialog(Count<SettingsDialog>()); }},
      {"ErrorInfoDialog", [&] { DialogsManager::ShowErrorDialog("Oops", Count<ErrorInfoDialog>()); }},
      {"PartCompletedDialog", [&] { DialogsManager::ShowComingSoonDialog({}, Count<PartCompletedDialog>()); }},
      {"MarketDialog", [&] { DialogsManager::ShowMarketDialog({this, [&] { ++closings; }}); }},
      {"InfoPanel", [&] { DialogsManager::ShowInfoPanel("Hello", true, Count<PopupInfoPanel>()); }},
  };
  for (const auto& [key, show] : routes) {
    closings = 0;
    // Makes just this key fail to load; the caller's callback must still come, and only once.
    Assets::Get().faults.missing = {key};
    show();
    Wait(1);
    EXPECT_EQ(closings, 1) << key;
    EXPECT_TRUE(WasLogged("The dialog " + key + " failed to load"));
    EXPECT_FALSE(TakeErrors().empty()) << key;
  }
}

TEST_F(InfoPanelTest, TheHeldPanelTakesTheNextTextAndOnlyItsButtonCallsBack) {
  UIInteractionHelper helper;
  const Action count{this, [&] { ++closings; }};
  helper.HideInfoPanel();
  helper.ShowInfoPopupPanel("First", false, count);
  Wait(1.5);
  EXPECT_FALSE(Shows("close"));

  helper.ShowInfoPopupPanel("Second", true, count);
  // Checked without a wait: the panel already held takes the new text at once.
  EXPECT_EQ(TextOf("info_bottom/info_text"), "Second");
  Wait(1);
  Tap("close");
  EXPECT_FALSE(Shows("info_bottom"));
  EXPECT_EQ(closings, 1);

  helper.ShowInfoPopupPanel("Third", true, count);
  Wait(1.5);
  helper.HideInfoPanel();
  EXPECT_EQ(closings, 1);
}

TEST_F(InfoPanelTest, ATextShownFromTheCloseCallbackCanStillBeHidden) {
  DialogsManager::ShowInfoPanel("First", true, {this, [&](Ref<PopupInfoPanel> panel) {
                                                  // Renaming the old panel leaves the path InfoPanel
                                                  // to the new one alone.
                                                  panel->node->name = "Spent";
                                                  DialogsManager::ShowInfoPanel("Second", false);
                                                }});
  Wait(1.5);
  Tap("close");
  Wait(1.5);
  ASSERT_TRUE(Shows("InfoPanel/info_bottom"));
  DialogsManager::HideInfoPanel();
  EXPECT_FALSE(Shows("InfoPanel/info_bottom"));
}

TEST_F(InfoPanelTest, ItSlidesOutButNotWithATextThatCameMeanwhile) {
  const auto panel = Load("Notes: {use: InfoPanel}")->Get<PopupInfoPanel>();
  panel->ShowPanel("Below", false, {});
  Wait(1);
  StartRoutine(panel->HideWaiting());
  Wait(0.2);
  // The first argument, false, puts the text at the top. The bottom text still has to go, but the
  // panel must stay for the new one.
  panel->ShowPanel(false, "Above", true, {this, [&] { ++closings; }});
  Wait(1);
  EXPECT_FALSE(Shows("info_bottom"));
  ASSERT_TRUE(Shows("info_top/close"));
  EXPECT_LT(Edges("info_top")[3], 1080);

  const RoutineHandle leaving = StartRoutine(panel->HideWaiting());
  Wait(0.4);
  EXPECT_TRUE(leaving.IsRunning());
  // The whole box is above the screen edge at 1080 while the routine still runs; it is hidden only
  // after that.
  EXPECT_GT(Edges("info_top")[1], 1080);
  Wait(0.2);
  EXPECT_FALSE(Shows("info_top"));
  EXPECT_EQ(closings, 0);
}

TEST_F(InfoPanelTest, BracketsBecomeEmphasis) {
  const LocalizedString line(ParseYaml(R"({en: "Tap the [lamp]", es: "Toca la [lámpara]"})", "test"));
  // Chosen after the line is built, so the text has to be looked up at conversion.
  Locale::Select("es");
  EXPECT_EQ(TutorialTextExtension::ConvertToTutorialText(line), "Toca la <b><color=#aa0000ff>lámpara</color></b>");
}

}  // namespace
}  // namespace test
