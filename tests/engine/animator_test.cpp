/*
 * Checks clips written in scene text: tracks that move, turn, fade and switch nodes, events at set
 * times, and what follows when a clip ends. Tests load a small scene, let time pass and compare
 * node values with the keys. The last one covers ambient motions, which are added on top of other
 * changes.
 */
#include "engine/clip/animator.h"

#include "engine/draw/sprite_renderer.h"
#include "support/stage.h"

namespace test {
namespace {

using AnimatorTest = Stage;

constexpr char kScene[] = R"(
scene:
  art: crane.svg
  Animator:
    play: rise
    rise:
      jib: {ease: Linear, move: {0: [0, -2], 2: [0, 0]}, alpha: {0: 0, 2: 1}}
      tower: {picture: {1.5: tower_red}, angle: {1: 0, 2: 90}}
      magnet: {active: {0: false, 0.5: true}}
      events: {1.5: flag.Show}
      then: Animator.Play(wave)
    wave: {loop: true, flag: {scale: {0: 1, 1: [2, 3], ease: Linear}}}
  children:
    flag: {active: false})";

TEST_F(AnimatorTest, PlaysTracksAndEventsAndGoesOn) {
  const auto animator = Load(kScene)->Get<Animator>();
  // The first keys are applied on loading, before any frame has passed.
  EXPECT_FLOAT_EQ(Find("jib")->LocalPosition().y, -2);
  Wait(1);
  EXPECT_NEAR(Find("jib")->LocalPosition().y, -1, 0.03);
  EXPECT_NEAR(Find<SpriteRenderer>("hook")->color.a, 0.5, 0.02);
  EXPECT_TRUE(Find("magnet")->IsActive() && !Find("flag")->IsActive());
  EXPECT_EQ(Find<SpriteRenderer>("tower")->sprite->name, "tower");

  animator->speed = 2;
  // At double speed the second half of "rise" takes 0.5, leaving 0.75 for "wave", or 1.5 of its
  // own time. As it loops, it is halfway through its second pass, where the y scale between 1 and
  // 3 is 2.
  Wait(1.25);
  // Moves are offsets from the node's own place: the last key is [0, 0], yet x stays at -1.
  EXPECT_EQ(Find("jib")->LocalPosition(), Vec3(-1, 0, 0));
  EXPECT_EQ(Find("tower")->LocalAngle(), 90);
  EXPECT_EQ(Find<SpriteRenderer>("tower")->sprite->name, "tower_red");
  EXPECT_TRUE(Find("flag")->IsActive());
  EXPECT_NEAR(Find("flag")->LocalScale().y, 2, 0.15);
}

TEST_F(AnimatorTest, SkippingShowsTheEndWithoutEvents) {
  const auto animator = Load(kScene)->Get<Animator>();
  const PlaybackPtr playback = animator->Current();
  animator->SkipToEnd("rise");
  Wait(3);
  EXPECT_TRUE(playback->HasEnded());
  EXPECT_EQ(Find("tower")->LocalAngle(), 90);
  // The event that shows the flag lies within the part skipped and must not fire, not even later.
  EXPECT_FALSE(Find("flag")->IsActive());
}

// At 1 the clip switches off the node that carries its animator. The step after it, hiding c, must
// still run.
TEST_F(AnimatorTest, AClipThatHidesItsOwnObjectStillCompletes) {
  Load("a: {children: {b: {Animator: {play: go, go: {.: {active: {1: false}}, then: c.Hide}}}, c: {}}}");
  Wait(1.1);
  EXPECT_FALSE(Find("b")->IsActive() || Find("c")->IsActive());
}

TEST_F(AnimatorTest, MistakesAreNamed) {
  // A clip to play, a stray field, a node and a track, each unknown; the error has to quote the
  // wrong name.
  for (const std::string fields : {"play: nope", "nope: 2", "a: {nope: {angle: {0: 1}}}", "a: {.: {nope: {0: 1}}}"}) {
    EXPECT_NE(LoadError("x: {Animator: {" + fields + "}}").find("nope"), std::string::npos) << fields;
  }
}

TEST_F(AnimatorTest, AmbientMotionAddsToOtherMovesAndLeavesNoTrace) {
  const Ref<Node> node = Load("a: {picture: crane#hook, angle: 10, Sway: 5, Bob: 1, Pulse: 0.2, Flicker: 0.5}");
  Wait(1.3);
  EXPECT_NE(node->LocalAngle(), 10);
  EXPECT_LT(node->Get<Renderer>()->color.a, 1);
  // Moves the node while it is bobbing. Ending at 4 shows that the motion takes back only its own
  // share and does not restore a position saved at the start.
  node->SetLocalPosition(node->LocalPosition() + Vec3(0, 4, 0));
  Wait(20);
  node->SetActive(false);
  EXPECT_NEAR(node->LocalAngle(), 10, 0.01);
  EXPECT_NEAR(node->LocalPosition().y, 4, 0.01);
  EXPECT_NEAR(node->LocalScale().x, 1, 0.01);
  EXPECT_NEAR(node->Get<Renderer>()->color.a, 1, 0.01);
}

}  // namespace
}  // namespace test
