/*
 * Checks the colour knob and the puzzle magnets on small scenes written inline. A test lays its
 * scene with LayKnob or LayMagnets, moves a simulated finger, and then reads the result from the
 * nodes. What the pieces announce through events is wired in the scene text to hidden flag
 * objects, which the event shows. Raised reads such a flag and hides it again, so a flag left up
 * by an earlier move has to be cleared before a test can expect silence.
 */
#include "story/08_radio_station/magnets.h"
#include "story/08_radio_station/tv_controller.h"
#include "support/item_stage.h"

namespace story::radio_station {
namespace {

/// The knobs and the magnets on a bare table, without the television or the board around them.
class PiecesTest : public test::ItemStage {
 public:
  // The flag too_soon starts hidden and is wired to the knob's OnLetGoTooSoon, so finding it shown
  // means that the event has fired. The knob is two units wide around (0, 0), so its rim is one
  // unit from the point the tests press.
  Ref<RotatorWithShader> LayKnob() {
    Lay(R"(
  picture: {at: [0, 6], size: [2, 2], SpriteRenderer: {material: Grayscale}}
  too_soon: {active: false}
  knob: {size: [2, 2], Collider: {}, ColorRotatorWithSHaderControl: {objectMaterial: picture, OnLetGoTooSoon: too_soon.Show}})");
    return Find<RotatorWithShader>("knob");
  }

  /// Presses the knob's middle and circles round that point by `degrees` (negative is clockwise), `radius` out.
  void Turn(float degrees, bool release = true, float radius = 2) {
    // The finger has no bearing at the very middle, so it first goes out to (radius, 0). That
    // gives the angle 0 to measure from and does not turn the knob.
    Press(Vec2(0, 0));
    MoveTo(Vec2(radius, 0), 0.1);
    // The arc is cut into steps of at most 20 degrees because the knob takes the shorter way
    // between two finger positions. One move of -300 would read as +60, while 15 steps of -20 are
    // followed all the way round.
    const int steps = int(std::ceil(std::abs(degrees) / 20));
    for (int i = 1; i <= steps; ++i) {
      const float angle = glm::radians(degrees * float(i) / float(steps));
      MoveTo(radius * Vec2(std::cos(angle), std::sin(angle)), 0.05);
    }
    if (release) Release();
    Step(2);
  }

  // The phase falls evenly from 1 at 0 degrees to 0 at -360, so -300 gives 1 - 0.833 = 0.167.
  static float Gray() { return Find<SpriteRenderer>("picture")->material.GetFloat("_GrayPhase"); }
  static bool IsLocked() { return !Find<Collider>("knob")->IsEnabled(); }
  /// Whether the object was shown since last asked, and hides it again.
  static bool Raised(std::string_view flag) {
    // The state has to be read before the flag is hidden, or the answer would be lost.
    const bool shown = Shows(flag);
    Find(flag)->SetActive(false);
    return shown;
  }

  // `orders` needs three characters, one digit for each magnet's _solutionOrder: "123" makes a
  // first, b second and c third. The bounds collider is disabled, yet its area still limits where
  // a magnet can go.
  void LayMagnets(const std::string& orders) {
    Lay(R"(
  bounds: {size: [14, 10], Collider: {enabled: false}}
  findable: {active: false, size: [1, 1]}
  wrong: {active: false}
  wrong_spot: {active: false}
  placed_base: {size: [1, 1], SpriteRenderer: {}, order: 5}
  sticker_a: {at: [-3, 2], size: [1, 1]}
  sticker_b: {at: [0, 2], size: [1, 1]}
  sticker_c: {at: [3, 2], size: [1, 1]}
  magnet_a: {at: [-3, -3], size: [1.2, 1.2], SpriteRenderer: {}, MagnetDraggable: {_yellowSticker: sticker_a, boundsCollider: bounds, _solutionOrder: )" +
        orders.substr(0, 1) + R"(}}
  magnet_b: {at: [0, -3], size: [1.2, 1.2], SpriteRenderer: {}, MagnetDraggable: {_yellowSticker: sticker_b, boundsCollider: bounds, _solutionOrder: )" +
        orders.substr(1, 1) + R"(}}
  magnet_c: {at: [3, -3], size: [1.2, 1.2], SpriteRenderer: {}, MagnetDraggable: {_yellowSticker: sticker_c, boundsCollider: bounds, _solutionOrder: )" +
        orders.substr(2, 1) + R"(}}
  board: {MagnetsController: {_findable: findable, _magnets: [magnet_a, magnet_b, magnet_c], _placedMagnetSpriteRenderer: placed_base,
                                OnWrongOrder: wrong.Show, OnWrongSpot: wrong_spot.Show}})");
  }

  /// Drags a magnet so that, held half a unit above the finger, it is let go at that point.
  void PutAt(const std::string& magnet, Vec2 point) {
    // For sticker_a at (-3, 2) the finger ends at (-3, 1.5), which leaves the magnet itself on the
    // sticker.
    Drag(Where(magnet), point - Vec2(0, 0.5f), 0.4);
    Step(2);
  }
  void Put(const std::string& magnet, const std::string& sticker) { PutAt(magnet, Where(sticker)); }
  static bool Placed(const std::string& magnet) { return Find<MagnetDraggable>(magnet)->IsPlaced(); }
};

// The lock begins somewhere between -300, where letting go only raises too_soon, and -310. The
// turn adds up over separate presses: the second one brings -10 to the -300 already there.
TEST_F(PiecesTest, AKnobLocksOnlyWhenLetGoPastItsLastTenth) {
  const auto knob = LayKnob();
  EXPECT_FLOAT_EQ(Gray(), 1) << "it starts at 0 degrees";
  Tap(Vec2(0, 0));
  EXPECT_FALSE(IsLocked()) << "a bare tap";
  EXPECT_TRUE(Raised("too_soon")) << "a bare tap is answered";

  Turn(-300);
  EXPECT_NEAR(knob->CurrentZRotation(), -300, 0.5);
  EXPECT_NEAR(Gray(), 1 - 300.0f / 360, 0.002f);
  EXPECT_FALSE(IsLocked());
  EXPECT_TRUE(Raised("too_soon")) << "let go short of the lock";
  Turn(-10);
  EXPECT_NEAR(Gray(), 1 - 310.0f / 360, 0.002f);
  EXPECT_TRUE(IsLocked());
  EXPECT_FALSE(Raised("too_soon")) << "a lock is no wrong try";
  EXPECT_NEAR(Find("knob")->LocalAngle(), -310, 0.5);
}

TEST_F(PiecesTest, AKnobTakenAtItsRimTurnsAsFarAsTheFingerGoesRoundIt) {
  const auto knob = LayKnob();
  // The press is near the rim, and 18 steps of -20 degrees make a full circle. The knob has to end
  // less than 30 degrees behind the finger.
  Press(Vec2(0.9f, 0));
  for (int step = 1; step <= 18; ++step) {
    const float angle = glm::radians(-20.0f * float(step));
    MoveTo(0.9f * Vec2(std::cos(angle), std::sin(angle)), 0.05);
  }
  Release();
  Step(2);
  // Nearly a whole turn: only the first bit of the move takes the finger's bearing. About the press point it was half.
  EXPECT_LT(knob->CurrentZRotation(), -330);
  EXPECT_TRUE(IsLocked());
}

TEST_F(PiecesTest, AKnobStopsAtItsEndsAndTakesTheShorterWayRound) {
  const auto knob = LayKnob();
  Turn(90);
  EXPECT_FLOAT_EQ(knob->CurrentZRotation(), 0) << "above 0";
  // The finger stays down so that the jump below is measured from -200. Another -170 would make
  // -370, which the end stop cuts to -360.
  Turn(-200, false);
  EXPECT_NEAR(knob->CurrentZRotation(), -200, 0.5) << "clockwise is negative";
  // A jump from -200 degrees to -200 + 190 reads as 170 degrees the other way.
  MoveTo(2.0f * Vec2(std::cos(glm::radians(-10.0f)), std::sin(glm::radians(-10.0f))), 0);
  Step();
  EXPECT_NEAR(knob->CurrentZRotation(), -370 + 10, 0.5) << "the shorter turn, stopped at -360";
  Release();
  Step();
  EXPECT_TRUE(IsLocked());
}

TEST_F(PiecesTest, TheNoiseKnobWithoutItsPictureIsRefusedByName) {
  const std::string error = LoadError("Broken: {size: [1, 1], Collider: {}, RotatorWithShaderControl_Z: {}}");
  EXPECT_NE(error.find("targetRenderer"), std::string::npos) << error;
}

TEST_F(PiecesTest, AMagnetSnapsOnlyWithinReachOfItsSticker) {
  LayMagnets("123");
  // The reach ends between 0.74 and 0.76 units: at 0.76 the magnet is left alone, at 0.74 it is
  // drawn onto the sticker's centre.
  PutAt("magnet_a", Where("sticker_a") + Vec2(0.76f, 0));
  EXPECT_FALSE(Placed("magnet_a"));
  EXPECT_TRUE(IsNear("magnet_a", Where("sticker_a") + Vec2(0.76f, 0))) << "it stays where it was dropped";
  PutAt("magnet_a", Where("sticker_a") + Vec2(0, 0.74f));
  EXPECT_TRUE(Placed("magnet_a"));
  EXPECT_TRUE(IsNear("magnet_a", Where("sticker_a")));

  // The bounds are 14 by 10 around the origin, so (40, 40) is cut to the corner (7, 5). The
  // nearest sticker, at (3, 2), is 5 units from there.
  PutAt("magnet_b", Vec2(40, 40));
  EXPECT_TRUE(IsNear("magnet_b", Vec2(7, 5))) << "held within the bounds";
  EXPECT_FALSE(Raised("wrong_spot")) << "let go on no spot";

  PutAt("magnet_c", Where("sticker_b") + Vec2(0.7f, 0));
  EXPECT_FALSE(Placed("magnet_c"));
  EXPECT_TRUE(Raised("wrong_spot")) << "let go on the spot of another";
}

// A magnet's place in the order is the number of magnets on the board once it is down. Lifting one
// of three leaves two, so it always comes back as third, and moving single magnets can't make a
// the first again.
TEST_F(PiecesTest, TheMagnetsOpenOnlyInTheirOrder) {
  LayMagnets("123");
  Put("magnet_a", "sticker_a");
  Put("magnet_b", "sticker_b");
  EXPECT_FALSE(Raised("wrong")) << "so far in order";
  // Lifted and put back, a goes on second, like b.
  Put("magnet_a", "sticker_a");
  EXPECT_TRUE(Raised("wrong"));
  Put("magnet_c", "sticker_c");
  EXPECT_FALSE(Shows("findable"));
  EXPECT_TRUE(Raised("wrong")) << "every drop while one is out of order";
  EXPECT_EQ(Find<MagnetsController>("board")->PlacedCount(), 3);

  Put("magnet_b", "sticker_b");
  Put("magnet_c", "sticker_c");
  EXPECT_FALSE(Shows("findable"));
  Put("magnet_a", "sticker_a");
  EXPECT_FALSE(Shows("findable")) << "a is third now";
  // Only with all three off the board do the orders start again from 1.
  for (const char* magnet : {"magnet_a", "magnet_b", "magnet_c"}) PutAt(magnet, Where(magnet) + Vec2(0, -4));
  EXPECT_EQ(Find<MagnetsController>("board")->PlacedCount(), 0);
  // Called only to hide the flag left by the earlier drops, so that the last check covers just the
  // final round.
  Raised("wrong");
  Put("magnet_a", "sticker_a");
  Put("magnet_b", "sticker_b");
  EXPECT_FALSE(Shows("findable"));
  Put("magnet_c", "sticker_c");
  EXPECT_TRUE(Shows("findable"));
  EXPECT_FALSE(Raised("wrong"));
  EXPECT_FALSE(Shows("magnet_a") || Shows("placed_base"));
}

}  // namespace
}  // namespace story::radio_station
