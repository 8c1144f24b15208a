/*
 * Checks what the compositor draws again and how often the engine draws at all. Most tests place
 * square sprites, call Compose to settle a first frame, change something, and compare the next
 * frame's damage, its starting points or its draw calls. Others run the engine on a counting
 * device to follow a page from its half-size copy to its full one, or count the draws in a stretch
 * of time.
 */
#include "engine/content/assets.h"
#include "engine/draw/camera.h"
#include "engine/draw/compositor.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "support/stage.h"

namespace test {
namespace {

using Frames = Stage;

// A side of 100 is one unit of the world. The picture holds the texture's address, so the texture
// has to stay there while the sprite is drawn.
Ref<SpriteRenderer> AddSprite(const Texture& texture, float side) {
  const auto renderer = World::Create("sprite")->Add<SpriteRenderer>();
  renderer->sprite = std::make_shared<Picture>("", &texture, Box{{0, 0}, {1, 1}}, Box::Around({}, Vec2(side)));
  return renderer;
}

TEST_F(Frames, OnlyAChangeThatShowsMakesANewOne) {
  // Held in an optional so that emplace() can end this texture and build another in the same
  // storage, under the pointer that the sprites already hold.
  std::optional<DynamicTexture> texture(std::in_place, 4, 4);
  const auto sprite = AddSprite(*texture, 100), outOfView = AddSprite(*texture, 100);
  outOfView->node->SetPosition(Vec2(50, 0));
  const uint8_t dot = 255;

  // The order matters: `_GrayPhase` is set on the material that the change before it put in place,
  // and switching the sprite off comes last, since nothing done to it would show afterwards.
  const std::function<void()> changes[] = {
      [&] { sprite->node->SetLocalAngle(10); },
      [&] { sprite->SetAlpha(0.5f); },
      [&] { sprite->material = Shader::Grayscale; },
      [&] { sprite->material.SetFloat("_GrayPhase", 0.5f); },
      [&] { texture->Write(1, 1, 1, 1, &dot, 1); },
      [&] { texture.emplace(4, 4); },  // Another texture at the same address.
      [&] { Screen::Resize({600, 1080}); },
      [&] { Compositor::Invalidate(); },
      [&] { sprite->SetEnabled(false); },
  };
  Compositor::Compose();
  for (const auto& change : changes) {
    // The lambdas have no names, so a failure is told by the index of its change.
    SCOPED_TRACE(&change - changes);
    change();
    EXPECT_TRUE(Compositor::Compose());
    // The angle grows each round, so this is a real change every time, but at x = 50 it is outside
    // the view and must not make a frame.
    outOfView->node->SetLocalAngle(outOfView->node->LocalAngle() + 10);
    Step();
    EXPECT_FALSE(Compositor::Compose());
  }
}

TEST_F(Frames, TheDamageCoversWhatChangedAndLeavesTheRest) {
  const DynamicTexture page(1, 1);
  const auto still = AddSprite(page, 200), moving = AddSprite(page, 100), under = AddSprite(page, 100);
  still->node->SetPosition(Vec2(-3, 8));
  moving->node->SetPosition(Vec2(3, -8));
  under->node->SetPosition(Vec2(-3.5f, 8));
  under->sortingOrder = -1;
  const Box window{Vec2(0), Screen::WindowSize()};
  // Damage is given in pixels of the window, so points of the world are converted before they are
  // compared with it.
  const auto onScreen = [](Vec2 point) { return ViewToScreen(Camera::ViewOf({}), point); };
  const auto damage = [] { return Compositor::Latest().damage; };

  ASSERT_TRUE(Compositor::Compose());
  EXPECT_EQ(damage(), std::vector{window}) << "Nothing is known of the window yet";

  moving->node->SetPosition(Vec2(3.5f, -8));
  ASSERT_TRUE(Compositor::Compose());
  ASSERT_EQ(damage().size(), 1u);
  // The sprite is one unit wide and its centre went from 3 to 3.5, so the old place (2.5 to 3.5)
  // and the new (3 to 4) join into one box from 2.5 to 4.
  EXPECT_TRUE(damage()[0].Contains(onScreen({2.5f, -8})) && damage()[0].Contains(onScreen({4, -8})));
  EXPECT_FALSE(damage()[0].Contains(onScreen({2.4f, -8})) || damage()[0].Contains(onScreen({4.1f, -8})));
  EXPECT_FALSE(damage()[0].Overlaps(still->Bounds())) << "It is far from the one that stands still";

  // What was behind comes to the front: only it changes, though everything behind it is drawn again.
  under->sortingOrder = 1;
  ASSERT_TRUE(Compositor::Compose());
  ASSERT_EQ(damage().size(), 1u);
  EXPECT_TRUE(damage()[0].Contains(onScreen({-3.5f, 8})));
  // `under` spans -4 to -3 and `still` spans -4 to -2, so this point lies on `still` alone.
  EXPECT_FALSE(damage()[0].Contains(onScreen({-2.5f, 8})));

  // Two far apart keep boxes of their own, and a change of the window is a new picture.
  still->node->SetPosition(Vec2(-3, 7));
  moving->node->SetPosition(Vec2(3, -8));
  ASSERT_TRUE(Compositor::Compose());
  EXPECT_EQ(damage().size(), 2u);
  Screen::Resize({600, 1080});
  ASSERT_TRUE(Compositor::Compose());
  EXPECT_EQ(damage(), (std::vector{Box{Vec2(0), Vec2(600, 1080)}}));
  // Composing with nothing changed gives false and also empties the damage, so the last boxes are
  // not drawn twice.
  EXPECT_FALSE(Compositor::Compose());
  EXPECT_TRUE(damage().empty());
}

TEST_F(Frames, WhatMovesUnderAnOpaquePictureIsNotDrawnAgain) {
  const DynamicTexture page(1, 1);
  const auto under = AddSprite(page, 100), cover = AddSprite(page, 400);
  under->sortingOrder = -1;
  // Renderers hold their picture as const, hence the cast; it is done before the first Compose so
  // that it is no change of its own.
  std::const_pointer_cast<Picture>(cover->sprite)->opaque = true;
  ASSERT_TRUE(Compositor::Compose());

  // The cover is four units wide, so both the old and the new place of the small sprite stay
  // wholly behind it.
  under->node->SetPosition(Vec2(0.5f, 0));
  ASSERT_TRUE(Compositor::Compose());
  const Frame& frame = Compositor::Latest();
  ASSERT_EQ(frame.damage.size(), 1u);
  ASSERT_EQ(frame.damageFrom.size(), 1u);
  EXPECT_EQ(frame.damageFrom[0], 1u) << "Drawn from the opaque cover on";
  // The pixels filled equal the area of the damaged box, so each is painted once; drawing the
  // sprite below as well would add its own.
  EXPECT_NEAR(FilledPixels(frame), frame.damage[0].Size().x * frame.damage[0].Size().y, 1) << "The cover alone";

  // A cover seen through, or turned, hides nothing.
  cover->SetAlpha(0.99f);
  under->node->SetPosition(Vec2(0, 0));
  ASSERT_TRUE(Compositor::Compose());
  EXPECT_EQ(Compositor::Latest().damageFrom[0], 0u);
  // Alpha goes back to 1 so that the turn alone accounts for the result that follows.
  cover->SetAlpha(1);
  cover->node->SetLocalAngle(5);
  under->node->SetPosition(Vec2(0.5f, 0));
  ASSERT_TRUE(Compositor::Compose());
  EXPECT_EQ(Compositor::Latest().damageFrom[0], 0u);
}

TEST_F(Frames, SmallThingsShareADrawCallAndLargeOnesHaveTheirOwn) {
  const DynamicTexture pages[] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
  AddSprite(pages[0], 3000);
  for (int i = 0; i < 100; ++i) {
    // Both the texture and the shader differ from one sprite to the next, so a batch that broke on
    // either would give about a hundred calls. The expected 2 are the large sprite and all the
    // small ones together.
    AddSprite(pages[(i + 1) % 4], 100)->material = std::array{Shader::Plain, Shader::Additive, Shader::Fade}[i % 3];
  }
  Compositor::Compose();
  EXPECT_EQ(Compositor::DrawCalls(), 2u);
}

TEST_F(Frames, ADamagedPictureIsReportedOnce) {
  // These are the first four bytes of a WebP file and nothing more: the file is found, but cannot
  // be decoded.
  machine.extraFiles["torn.webp"] = "RIFF";
  const Texture texture("torn.webp");
  AddSprite(texture, 100);
  machine.Photograph();
  // The second photograph would add a second error if the failure were not remembered.
  machine.Photograph();
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"torn.webp: the picture is damaged"});
}

/// Keeps count of what it is sent.
struct CountingGraphics : Graphics {
  struct Counted : DeviceTexture {
    void WriteRows(int level, int first, int count, const uint8_t*) override { missing -= level == 0 ? count : 0; }
    int width = 0, missing = 0;
  };

  std::shared_ptr<DeviceTexture> CreateTexture(const TextureShape& shape) override {
    const auto texture = std::make_shared<Counted>();
    // The width tells the half-size copy of a page from the full one.
    texture->width = shape.width;
    texture->missing = shape.height;
    made.push_back(texture);
    return texture;
  }
  void Draw(const Frame&) override {}

  std::vector<std::weak_ptr<Counted>> made;
};

/// Frames whose engine runs on a graphics device of the test's own, which each test restarts before it goes.
class FramesOnADevice : public Frames {
 protected:
  void DrawOn(Graphics& graphics) {
    Platform ports = machine.Ports();
    ports.graphics = &graphics;
    engine.reset();
    engine = std::make_unique<Engine>(ports);
  }
};

TEST_F(FramesOnADevice, ALargePageLoadsAtHalfSizeUntilItIsEnlargedAndIsReleasedWithItsObject) {
  CountingGraphics graphics;
  DrawOn(graphics);

  const Ref<Node> wall = Load("Wall: {picture: 'test_card#wall'}");
  const Texture& page = *wall->Get<SpriteRenderer>()->sprite->texture;
  // Decoded and uploaded by hand, so the half-size page is complete before its width is read and
  // no late upload causes another draw.
  page.Decode();
  while (!page.UploadSome()) continue;
  const int halfWidth = graphics.made.at(0).lock()->width;
  EXPECT_TRUE(engine->Draw());
  EXPECT_FALSE(WaitUntil([&] { return engine->Draw(); }, 1));

  wall->SetLocalScale(2);
  EXPECT_TRUE(engine->Draw());
  // The enlarged wall is first drawn from the half-size page. No new frame may come for a second,
  // and the sharper one must come within the next two.
  EXPECT_FALSE(WaitUntil([&] { return engine->Draw(); }, 1)) << "A passing zoom must not fetch the full page";
  EXPECT_TRUE(WaitUntil([&] { return engine->Draw(); }, 2)) << "The sharper page must be shown";
  EXPECT_TRUE(graphics.made.at(0).expired());
  EXPECT_EQ(graphics.made.at(1).lock()->width, 2 * halfWidth);
  // The old texture is dropped and the new one has all its rows, so no half-filled page is shown
  // in between.
  EXPECT_EQ(graphics.made.at(1).lock()->missing, 0);

  wall->Destroy();
  Step(2);
  EXPECT_TRUE(graphics.made.at(1).expired());
  Restart();
}

TEST_F(FramesOnADevice, WhatMovesByItselfIsDrawnLessOftenThanWhatWasSetGoingOrTheFinger) {
  CountingGraphics graphics;
  DrawOn(graphics);
  Load("hook: {picture: crane#hook, Sway: 5}");
  const DynamicTexture page(1, 1);
  const Ref<Node> card = AddSprite(page, 100)->node;
  const auto drawsIn = [&](double seconds) {
    int draws = 0;
    // Time is counted in frames of a sixtieth of a second; rounding keeps 1.0 / 60 at exactly one
    // frame.
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
      Step();
      draws += engine->Draw();
    }
    return draws;
  };

  Wait(1);
  // The swaying hook alone is drawn in every third frame, 20 of 60.
  EXPECT_EQ(drawsIn(1), 20);
  tween::MoveX(card, 4, 1);
  // A tween that was started is drawn in all 30 frames of its first half second.
  EXPECT_EQ(drawsIn(0.5), 30);
  Wait(1);
  EXPECT_EQ(drawsIn(1), 20) << "The tween is over";
  tween::MoveX(card, 8, 1).MovesByItself();
  EXPECT_EQ(drawsIn(0.5), 10) << "A blink that nobody set going";

  // The press is answered in the frame that takes it, right after a calm one, and while the finger is down every frame
  // is drawn.
  while (drawsIn(1.0 / 60) == 0) continue;
  Input::Get().SetPointerDown(true, {100, 100});
  Step();
  EXPECT_TRUE(engine->Draw());
  EXPECT_EQ(drawsIn(1), 60);
  Input::Get().SetPointerDown(false, {100, 100});
  // Full rate goes on for half a second after the finger is lifted; then the calm rate returns,
  // give or take one draw, as its phase is not fixed.
  EXPECT_EQ(drawsIn(0.5), 30);
  EXPECT_NEAR(drawsIn(1), 20, 1);
}

// Pages are decoded ahead of the load, on the workers: a page that fails there must still fail the load.
TEST_F(FramesOnADevice, ALoadFailsWhenAPageThatItNeedsIsDamaged) {
  CountingGraphics graphics;
  DrawOn(graphics);
  // The full and the half-size copy are both damaged, so the load meets the fault whichever it
  // reads.
  machine.extraFiles["draw/test_card.0.webp"] = machine.extraFiles["draw/test_card.0.half.webp"] = "RIFF";

  Load("Nothing: {}\nWall: {picture: 'test_card#wall'}");
  const AssetLoad load = Assets::Load("Wall");
  EXPECT_TRUE(WaitUntil([&] { return load.IsDone(); }));
  EXPECT_NE(load.Error().find("test_card.0.webp: the picture is damaged"), std::string::npos) << load.Error();
  EXPECT_FALSE(load.Result());
  EXPECT_TRUE(graphics.made.empty());
  Restart();
}

TEST_F(Frames, ParticlesLiveOutTheirTimeAndLeaveTheGamesChanceAlone) {
  // Restart begins the sequence of random numbers anew. If the last line gets this same number,
  // the particles took none from it.
  const uint64_t firstNumber = Random::Next();
  Restart();
  const auto sparks = Load("Sparks: {Particles: {burst: 5, rate: 10, duration: 0.55, life: 2}}")->Get<Particles>();
  EXPECT_EQ(sparks->Count(), 5u);
  Wait(1);
  // Five from the burst and five more at 0.1 s intervals before the 0.55 s are over.
  EXPECT_EQ(sparks->Count(), 10u);
  Wait(1.6);
  // 2.6 s have passed, and the last spark, born before 0.55 s and living 2 s, is gone by 2.55 s.
  EXPECT_EQ(sparks->Count(), 0u);

  sparks->node->SetActive(false);
  sparks->node->SetActive(true);
  Wait(1);
  // Switching the object off and on starts the effect from its beginning, burst included.
  EXPECT_EQ(sparks->Count(), 10u);
  EXPECT_EQ(Random::Next(), firstNumber);
}

}  // namespace
}  // namespace test
