/*
 * Checks small components that scenes use to link events: a countdown, relays that pass signals
 * on, and players for sounds and music. Signals are collected by Listen and read with Heard(),
 * which also clears them. Most timing checks look just before and just after the expected moment,
 * so a test fails both when something comes early and when it comes late.
 */
#include "location/utilities/relays.h"
#include "location/utilities/sound_actions.h"
#include "location/utilities/timer_utility.h"
#include "support/item_stage.h"

namespace test {
namespace {

using ActionsTest = ItemStage;

TEST_F(ActionsTest, ANewCountdownReplacesTheOldAndAStoppedOneKeepsItsTime) {
  Lay("\n  timer: {TimerUtility: {time: 2, autoStart: true}}");
  const auto timer = Find<TimerUtility>("timer");
  Listen(timer->OnComplete, "first");
  Wait(1);
  EXPECT_NEAR(timer->ElapsedTime, 1, 0.05);
  const Signal second;
  // Started at 1 s, this would end at 3 s. The first countdown was due at 2 s, inside the next
  // wait, and its signal must not come.
  timer->StartTimer(2, second);
  Wait(1.9);
  EXPECT_FALSE(second.IsRaised());
  Wait(0.2);
  EXPECT_TRUE(second.IsRaised());

  timer->StartTimer();
  Wait(0.5);
  timer->StopTimer();
  Wait(2);
  // ElapsedTime holds the time that is left: 2 - 0.5 = 1.5, and it stays there once stopped.
  EXPECT_NEAR(timer->ElapsedTime, 1.5, 0.05);
  EXPECT_EQ(Heard(), Names{});
}

TEST_F(ActionsTest, RelaysPassOnWhatHappens) {
  Lay(R"(
  a: {use: tap_item, size: 1}
  b: {use: tap_item, size: 1, at: [2, 0]}
  both:
    ItemIntersActionsUtility: {actonItems: [a, b], OnActionsComplete: [both.CompleteEvent(-1), both.CompleteEvent(2), both.CompleteEvent(1)]}
    AnimationEventsHandler: {AnimationEvents: [a.Hide, [lamp.Show]]}
  lamp: {active: false, ActiveStateRelay: {BecameActive: b.Hide}})");
  // One of the two items is not enough. The second tap raises all three CompleteEvent calls: -1
  // and 2 lie outside the two entries and do nothing, and 1 shows the lamp, whose activation hides
  // b. Entry 0 is not run, so a stays.
  Touch("b");
  EXPECT_FALSE(Shows("lamp"));
  Touch("a");
  EXPECT_TRUE(Shows("lamp") && Shows("a") && !Shows("b"));
}

TEST_F(ActionsTest, ASoundReportsItsEndHeardOrNotUnlessItIsStopped) {
  Lay("\n  tone: {SoundPlayActionUtility: test_tone}");
  const auto tone = Find<SoundPlayActionUtility>("tone");
  Listen(tone->OnSoundComplete, "over");
  for (const bool isOn : {false, true}) {
    // With effects off nothing plays, yet the end must be reported between 1.4 and 1.6 s as with
    // sound, so that whatever waits for it goes on.
    SoundManager::shared->SetSFXOn(isOn);
    tone->PlayClip(0.5f);
    Wait(1.4);
    EXPECT_EQ(tone->IsPlaying(), isOn);
    EXPECT_EQ(Heard(), Names{});
    Wait(0.2);
    EXPECT_EQ(Heard(), Names{"over"});
  }
  tone->PlayClip();
  tone->StopClip();
  EXPECT_FALSE(tone->IsPlaying());
  Wait(2);
  EXPECT_EQ(Heard(), Names{});
}

TEST_F(ActionsTest, ALoopFadesToSilenceUnlessItIsPlayedAgain) {
  Lay("\n  hum: {SoundPlayActionUtility: {clip: test_tone, isLooping: true, volume: 0.8}}");
  const auto hum = Find<SoundPlayActionUtility>("hum");
  hum->PlayClip();
  hum->StopClipByFade(1);
  Wait(0.5);
  EXPECT_NEAR(hum->clipSource->Volume(), 0.4, 0.02);
  // Playing again in mid-fade, at 0.4, must cancel the fade and bring back the full 0.8; a fade
  // still running would have reached 0 by the next check.
  hum->PlayClip();
  Wait(1);
  EXPECT_FLOAT_EQ(hum->clipSource->Volume(), 0.8);
  hum->StopClipByFade(1);
  Wait(1.1);
  // A finished fade leaves the loop running at volume 0 instead of stopping it.
  EXPECT_TRUE(hum->IsPlaying() && hum->clipSource->Volume() == 0);
}

TEST_F(ActionsTest, AScreensMusicFollowsItUntilTheClue) {
  SoundManager::shared->IsMusicOn();
  Lay("\n  room: {ScreenBgMusicPlayer: {_bgMusic: test_tone, _clueSound: hum}}");
  const auto playing = [] {
    const auto source = SoundManager::shared->LocationMusicAudioSource();
    return source->IsPlaying() ? source->clip.Name() : "";
  };
  EXPECT_EQ(playing(), "test_tone");
  Find("room")->SetActive(false);
  EXPECT_EQ(playing(), "");
  Find("room")->SetActive(true);
  Find<ScreenBgMusicPlayer>("room")->ClueActivated();
  // Once the clue has sounded, hiding and showing the room no longer changes the music.
  for (const bool isActive : {false, true}) {
    Find("room")->SetActive(isActive);
    EXPECT_EQ(playing(), "hum");
  }
}

}  // namespace
}  // namespace test
