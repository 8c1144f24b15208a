/*
 * Runs fades, rig animations, tints and frame animations over simulated time, and checks their
 * values part way and their signals at the end. Several tests chain effects through the scene
 * text, one effect's finish starting or hiding something else, so a missing signal shows up as a
 * wrong picture. Others break off or repeat a call, since an effect must neither report twice nor
 * leave its target half changed.
 */
#include "location/utilities/ambient_effects.h"
#include "location/utilities/fades.h"
#include "location/utilities/frame_animation.h"
#include "location/utilities/skeletal_animation.h"
#include "location/utilities/skeletal_color.h"
#include "support/item_stage.h"

namespace test {
namespace {

using EffectsTest = ItemStage;

TEST_F(EffectsTest, AFadeTakesEverythingUnderItAndReportsOnce) {
  Lay(R"(
  group:
    FadeActionUtility: {disableObjectAfterFade: true}
    SpriteRenderer: {}
    children: {crane: {Rig: {rig: crane}}, words: {active: false, Label: {plain: "Hi"}}})");
  const auto fade = Find<FadeActionUtility>("group");
  Listen(fade->OnFadeFinished, "finished");
  fade->Initialize();
  // A second Initialize must not make the fade act or report twice.
  fade->Initialize();
  fade->Fade();
  Wait(0.5);
  // The fade reaches the node itself, a rig and even an inactive label below it.
  for (const char* name : {"group", "crane", "words"}) EXPECT_NEAR(Find<Renderer>(name)->color.a, 0.5, 0.03) << name;
  Wait(0.6);
  EXPECT_FALSE(Shows("group"));
  EXPECT_EQ(Heard(), Names{"finished"});

  fade->DisableObjectAfterFade(false);
  // Fades back to full alpha and shows the group that the first fade had disabled. This form gets
  // its own empty callback, and the last check confirms that it does not raise OnFadeFinished.
  fade->Fade(1, 0.2f, Ease::Linear, {});
  Wait(0.3);
  EXPECT_TRUE(Shows("group"));
  fade->Fade();
  // Deactivated before a frame has passed, the fade must end without a signal and leave the alpha
  // at 1.
  Find("group")->SetActive(false);
  Wait(1.1);
  EXPECT_EQ(Find<Renderer>("crane")->color.a, 1);
  EXPECT_EQ(Heard(), Names{});
}

TEST_F(EffectsTest, AMaterialFadeWaitsForTheFirstFrame) {
  const auto fade = Load("Ghost: {SpriteRenderer: {}, ItemsFadeAction: {}}")->Get<ItemsFadeAction>();
  Listen(fade->OnFadeFinished, "finished");
  // Called before the scene has run a single frame. This fade works on the material's _Alpha and
  // leaves the renderer's colour alone.
  fade->Fade();
  Wait(0.5);
  EXPECT_NEAR(Find<Renderer>("Ghost")->material.GetFloat("_Alpha"), 0.5, 0.05);
  EXPECT_EQ(Find<Renderer>("Ghost")->color.a, 1);
  Wait(0.6);
  EXPECT_EQ(Heard(), Names{"finished"});
}

TEST_F(EffectsTest, AnInactiveUtilityPlaysItsRigAndPassesOnTheEventsOfEveryRound) {
  Lay(R"(
  crane: {Rig: {rig: crane}}
  lamp: {active: false}
  lift: {active: false, SkeletalAnimationUtility: {rig: crane, animation: lift, Loop: true, events: {half: lamp.Show}}})");
  const auto lift = Find<SkeletalAnimationUtility>("lift");
  Listen(lift->OnAnimationComplete, "round");
  lift->PlayAnimation();
  Wait(0.4);
  EXPECT_FALSE(Shows("lamp"));
  Wait(1.7);
  EXPECT_TRUE(Shows("lamp"));
  EXPECT_EQ(Heard(), Names(2, "round"));

  // Takes the rig away, so the calls below find nothing to play on. Clearing its tracks makes sure
  // that the name "lift" seen later comes from a new start.
  const auto rig = std::exchange(lift->AnimationData.skeletonAnimation, {});
  rig->ClearTracks();
  lift->PlayAnimation();
  lift->PlayAnimation();
  Step(3);
  // Two calls without a rig must share one waiter; two would start the animation twice when the
  // rig arrives.
  EXPECT_EQ(World::FindAll<SkeletalAnimationUtilityWaiter>().size(), 1);
  lift->AnimationData.skeletonAnimation = rig;
  Step(2);
  EXPECT_EQ(rig->AnimationName(), "lift");
  EXPECT_TRUE(World::FindAll<SkeletalAnimationUtilityWaiter>().empty());
}

TEST_F(EffectsTest, APlainUtilityReportsTheEndOfItsOwnAnimationOnly) {
  Lay(R"(
  crane: {Rig: {rig: crane}, SkeletalAnimationActionUtility: lift})");
  const auto lift = Find<SkeletalAnimationActionUtility>("crane");
  Listen(lift->OnAnimationComplete, "lifted");
  lift->PlayAnimation();
  Wait(2.1);
  // Played directly on the rig, the same animation ends once more but was not started by the
  // utility, so it adds no signal.
  Find<Rig>("crane")->Play("lift");
  Wait(2.1);
  EXPECT_EQ(Heard(), Names{"lifted"});
}

TEST_F(EffectsTest, TintsAndShinesArrive) {
  Lay(R"(
  crane: {Rig: {rig: crane}, SkeletalColorChanger: "#ff0000", SkeletonDoColor: {OnComplete: gem.PlayAnimation}}
  gem: {SpriteRenderer: {}, ShineDistributionAnimation: {OnAnimationFinished: gem.Hide}})");
  EXPECT_EQ(Find<Rig>("crane")->color, (Color{1, 0, 0, 1}));
  Find<SkeletonDoColor>("crane")->DoColor();
  Wait(1.5);
  EXPECT_EQ(Find<Rig>("crane")->color, kWhite);
  // By 1.5 s the tint has ended and started the shine through OnComplete, and the shine stands at
  // 0.5. It ends within the next 0.6 s and hides the gem.
  EXPECT_NEAR(Find<Renderer>("gem")->material.GetFloat("_P"), 0.5, 0.05);
  Wait(0.6);
  EXPECT_FALSE(Shows("gem"));
}

TEST_F(EffectsTest, AFlipBookThatHasRunOutStartsFromItsFirstFrame) {
  // The node empty has no frames and an interval of 0; it runs beside the book to show that this
  // does no harm.
  Lay(R"(
  book: {FrameAnimObjects: {items: [a, b, c], timeInterval: 0.25, isPlayingOnStart: false}, children: {a: {}, b: {}, c: {}}}
  empty: {FrameSpriteAnimation: {timeInterval: 0}})");
  const auto book = Find<FrameAnimObjects>("book");
  // Samples the visible pages every 0.29 s against an interval of 0.25 s. The first page counts
  // from 0.25 s, so samples at 0.29, 0.58, 0.87 and 1.16 s read a, b, c and, with the book run
  // out, c again. Each sample drifts 0.04 s further, so about six turns are the limit before a
  // page would be skipped.
  const auto watch = [&](int turns) {
    std::string seen;
    for (int turn = 0; turn < turns; ++turn) {
      Wait(0.29);
      for (const char* page : {"a", "b", "c"}) seen += Shows(page) ? page : "";
    }
    return seen;
  };
  EXPECT_EQ(watch(3), "aaa");
  book->StartAnim();
  EXPECT_EQ(watch(4), "abcc");
  EXPECT_FALSE(book->IsPlaying());
  book->isLooping = true;
  book->StartAnim();
  EXPECT_EQ(watch(5), "abcab");
}

TEST_F(EffectsTest, EyesBlinkThreeTimesAndAreNeverLeftShut) {
  Lay("\n  owl: {EyesBlinking: eyes, children: {eyes: {}}}");
  Wait(2.9);
  int blinks = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const bool wereOpen = Shows("eyes");
    Step();
    // Counts only the change from open to shut, so eyes that stay shut for several frames make one
    // blink.
    blinks += wereOpen && !Shows("eyes");
  }
  EXPECT_EQ(blinks, 3);
  // Switches the owl off at a moment when the eyes are shut; switching it on again must show them
  // open.
  ASSERT_TRUE(WaitUntil([] { return !Shows("eyes"); }, 3));
  Find("owl")->SetActive(false);
  Find("owl")->SetActive(true);
  EXPECT_TRUE(Shows("eyes"));
}

}  // namespace
}  // namespace test
