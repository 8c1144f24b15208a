/*
 * Checks movement over time: easing curves, tweens and sequences, and then presses, triggers and
 * forces in the physics. Most tests build a small scene, let game time pass with Wait, and compare
 * positions with values that can be worked out by hand.
 */
#include "engine/script.h"
#include "support/stage.h"

namespace test {
namespace {

using Motion = Stage;

TEST(Easing, EveryEasingRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int step = 0; step < 1000; ++step) {
      const float t = static_cast<float>(step) / 1000;
      // Two readings 0.001 apart may differ by 0.05 at most, which allows steep curves but no
      // jump.
      ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f) << EnumName(ease) << " at " << t;
    }
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  // OutBack overshoots its end; this is about the peak of it.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST_F(Motion, TweensPassThroughTheRightPlaces) {
  struct Case {
    const char* name;
    std::function<Tween(Ref<Node>)> start;
    Vec3 atHalfASecond, atTheEnd;  ///< x, y and the angle; the object starts at (2, 0), turned 350.
  };
  // After 0.5 s the yoyo is 0.1 s into its way back, from 4 to 3, and the incremental one is at 4
  // + 1 = 5. From 350 to 30 the shortest turn is +40, halfway at 10; the long one is -320, halfway
  // at 190. The straight path is 1 + 3 = 4 long, so halfway is one unit up its second leg. The
  // Bezier points are the end and then its two controls.
  const Case cases[] = {
      {"from", [](auto n) { return tween::MoveX(n, 4, 1).From(0); }, {2, 0, 350}, {4, 0, 350}},
      {"delay", [](auto n) { return tween::Move(n, {4, 4}, 1).Delay(0.25f); }, {2.5, 1, 350}, {4, 4, 350}},
      {"yoyo", [](auto n) { return tween::MoveY(n, 4, 0.4f).Loops(2, LoopType::Yoyo); }, {2, 3, 350}, {2, 0, 350}},
      {"more",
       [](auto n) { return tween::MoveY(n, 4, 0.4f).Loops(3, LoopType::Incremental); },
       {2, 5, 350},
       {2, 12, 350}},
      {"shortest", [](auto n) { return tween::RotateZ(n, 30, 1); }, {2, 0, 10}, {2, 0, 30}},
      {"beyond", [](auto n) { return tween::RotateZ(n, 30, 1, Turn::Beyond360); }, {2, 0, 190}, {2, 0, 30}},
      {"add", [](auto n) { return tween::RotateZ(n, 30, 1, Turn::Add); }, {2, 0, 365}, {2, 0, 380}},
      {"jump", [](auto n) { return tween::Jump(n, {4, 0}, 3, 1, 1); }, {3, 3, 350}, {4, 0, 350}},
      {"punch", [](auto n) { return tween::PunchPosition(n, {0, 1}, 1, 2); }, {2, 1, 350}, {2, 0, 350}},
      {"path", [](auto n) { return tween::Path(n, {{3, 0, 0}, {3, 3, 0}}, 1); }, {3, 1, 350}, {3, 3, 350}},
      {"spline",
       [](auto n) { return tween::Path(n, {{3, 1, 0}, {4, 0, 0}}, 1, PathType::CatmullRom); },
       {3, 1, 350},
       {4, 0, 350}},
      {"bezier",
       [](auto n) { return tween::Path(n, {{4, 0, 0}, {2, 4, 0}, {4, 4, 0}}, 1, PathType::Bezier); },
       {3, 3, 350},
       {4, 0, 350}},
  };
  for (const Case& each : cases) {
    const Ref<Node> node = Load("thing: {at: [2, 0], z: 0, angle: 350}");
    // The angle takes the place of z, so one distance covers both place and turn.
    const auto miss = [&](Vec3 pose) { return glm::distance(Vec3(Vec2(node->Position()), node->Angle()), pose); };
    const Tween tween = each.start(node).Ease(Ease::Linear);
    Wait(0.5);
    EXPECT_LT(miss(each.atHalfASecond), 0.01f) << each.name;
    // 1.5 s in all outlasts the longest case, the delayed one at 1.25 s.
    Wait(1);
    EXPECT_LT(miss(each.atTheEnd), 1e-4f) << each.name;
    EXPECT_FALSE(tween.IsActive()) << each.name;
  }
}

TEST_F(Motion, ASequenceKeepsItsOrderWhenLoopedAndWhenCompletedEarly) {
  const Ref<Node> node = World::Create("thing");
  std::vector<float> seen;
  const auto look = [&] { seen.push_back(node->Position().x); };
  // One round lasts 0.2 + 0.1 + 0.2 = 0.5 s, as the joined move runs beside the last one. The
  // callback falls at 0.2 s and again at 0.7 s, both before the 0.75 s waited.
  const Tween sequence = tween::Sequence(node).Append(tween::MoveX(node, 1, 0.2f)).AppendCallback(this, look);
  sequence.AppendInterval(0.1f).Append(tween::MoveX(node, 5, 0.2f)).Join(tween::MoveY(node, 1, 0.1f));
  sequence.Loops(3).OnComplete(this, look);
  Wait(0.75);
  EXPECT_EQ(seen, (std::vector<float>{1, 1}));
  sequence.Complete();
  // Completing early still runs the third round's callback in its place, where x is 1, and then
  // OnComplete at the end, where x is 5.
  EXPECT_EQ(seen, (std::vector<float>{1, 1, 1, 5}));
}

TEST_F(Motion, OnlyUnscaledTweensMoveWhileTimeStandsStill) {
  const Ref<Node> node = World::Create("thing");
  tween::MoveX(node, 1, 0.1f);
  tween::MoveY(node, 1, 0.1f).Unscaled();
  // Game time stops, so the ordinary tween stays at 0 while the unscaled one reaches 1.
  Time::SetScale(0);
  Wait(0.2);
  EXPECT_EQ(node->Position(), Vec3(0, 1, 0));
}

class Feeler : public Behaviour {
 public:
  static void Describe(Type<Feeler>&) {}
  void OnPointerDown() override { felt += "down "; }
  void OnPointerUp() override { felt += "up "; }
  void OnTriggerEnter(Collider& other) override { felt += "enter:" + other.node->name + " "; }
  void OnTriggerExit(Collider& other) override { felt += "exit "; }
  void OnCollisionEnter(Collider& other) override { felt += "hit:" + other.node->name + " "; }
  std::string felt;
};
REGISTER_COMPONENT(Feeler);

TEST_F(Motion, APressGoesToTheNearestThenTheTopmostAndStaysThere) {
  Load(R"(
room:
  children:
    near: {at: [-1, 0], z: -1, Collider: {radius: 0.5}, Feeler: {}}
    raised: {at: [1, 0], order: 1, Collider: {points: [[-1, -1], [1, -1], [0, 1]]}}
    first: {Collider: [8, 8]}
    last: {angle: 90, Collider: [1, 6]}
    area: {z: -5, Collider: {size: 9, takesPresses: false}}
)");
  // Gives the name of what a press would hit; the point must lie on something, as the result is
  // used unchecked.
  const auto picked = [](float x, float y) { return Physics::Pick({x, y})->node->name; };
  EXPECT_EQ(picked(-1, 0), "near");
  EXPECT_EQ(picked(1, 0), "raised");
  // Inside the box around the triangle but outside the triangle itself, whose right edge is at x =
  // 1.3 here. The turned strip, 6 wide and 1 high, lies above `first` as the later of the two.
  // `area` is nearest of all but takes no presses.
  EXPECT_EQ(picked(1.9f, 0.4f), "last");
  EXPECT_EQ(picked(0, 2), "first");

  Press({-1, 0});
  // Disabled while pressed: it still gets the release, though the finger has moved away, but the
  // tap afterwards no longer reaches it.
  Find<Collider>("near")->SetEnabled(false);
  MoveTo({3, 3});
  Release();
  Tap(Vec2(-1, 0));
  EXPECT_EQ(Find<Feeler>("near")->felt, "down up ");
}

TEST_F(Motion, ABodyFallsThroughATriggerAndRestsOnAWall) {
  Load(R"(
room:
  children:
    ball: {at: [0, 5], Body: {}, Collider: {radius: 0.5}, Feeler: {}}
    beam: {at: [0, 3], Collider: {size: [4, 0.5], isTrigger: true}}
    floor: {tag: ground, Body: Static, Collider: [9, 1]}
)");
  // The tag makes the ray pass the beam at y = 3 and stop at the top of the floor, and the
  // direction need not have length 1.
  EXPECT_NEAR(Physics::Raycast({0, 5}, {0, -2}, 10, "ground")->point.y, 0.5f, 1e-4f);
  Wait(3);
  EXPECT_EQ(Find<Feeler>("ball")->felt, "enter:beam exit hit:floor ");
  // The floor's top at 0.5 plus the ball's radius of 0.5.
  EXPECT_NEAR(Find("ball")->Position().y, 1, 0.03f);
}

TEST_F(Motion, ABodyIsPushedAtTheFixedStepsAsItsMassAllows) {
  Load(R"(
room:
  children:
    puck: {Body: {gravityScale: 0, mass: 2}, Collider: {radius: 0.5}}
    balloon: {at: [4, 0], Body: {gravityScale: 0, force: [0, 3]}, Collider: {radius: 0.5}}
)");
  const auto puck = Find<Body>("puck");
  puck->AddForce({4, 0});
  puck->AddForce({4, 0});
  Wait(1);
  // Twice 4 over a mass of 2, for one step of 0.02 s.
  EXPECT_NEAR(puck->velocity.x, 0.08f, 1e-4f);
  EXPECT_NEAR(Find<Body>("balloon")->velocity.y, 3, 1e-3f);
  // Velocity is raised before the position in each step, so 50 steps give 3 * 0.02 * 0.02 * (1 +
  // ... + 50) = 1.53, a little over the exact 1.5.
  EXPECT_NEAR(Find("balloon")->Position().y, 1.53f, 0.01f);
  Wait(1);
  // AddForce acts in one step and is then used up, unlike the balloon's `force`, which pushes in
  // every step.
  EXPECT_NEAR(puck->velocity.x, 0.08f, 1e-4f);
  EXPECT_NEAR(Find("puck")->Position().x, 0.08f * 2, 0.01f);
}

}  // namespace
}  // namespace test
