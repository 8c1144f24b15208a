/*
 * Checks when the texture pages of a loaded object reach the graphics device and when they leave
 * it. The fixture replaces the stage's engine with one that draws through a recording device. The
 * tests then load the shelf, step frames and ask the recorder which pages are whole and how many
 * still live. Pages are known by the order in which they were created, so the record is cleared
 * before a new round counts from zero again.
 */
#include "engine/content/assets.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/draw/frame.h"
#include "engine/draw/texture.h"
#include "support/stage.h"

namespace test {
namespace {

/// Keeps what it makes, in order, and makes resident whatever it is asked to draw, as a real device would.
struct RecordingGraphics : Graphics {
  struct Made : DeviceTexture {
    // Rows of the smaller levels are not counted, so `missing` falls from the texture's height to
    // 0 exactly when level 0 has been written in full.
    void WriteRows(int level, int, int count, const uint8_t*) override { missing -= level == 0 ? count : 0; }
    int missing = 0;
  };

  std::shared_ptr<DeviceTexture> CreateTexture(const TextureShape& shape) override {
    const auto texture = std::make_shared<Made>();
    texture->missing = shape.height;
    made.push_back(texture);
    return texture;
  }
  void Draw(const Frame& frame) override {
    for (const Batch& batch : frame.batches) {
      for (const Texture* texture : batch.textures) {
        if (texture) texture->Resident(*this);
      }
    }
  }

  // An index never reached, a texture already freed and one with rows still to come all give
  // false.
  bool IsWhole(size_t index) const {
    return index < made.size() && !made[index].expired() && !made[index].lock()->missing;
  }
  int Alive() const {
    return static_cast<int>(std::ranges::count_if(made, [](const auto& one) { return !one.expired(); }));
  }

  // Weak, so that the record itself keeps no texture alive; otherwise Alive() could never fall.
  std::vector<std::weak_ptr<Made>> made;
};

/// The card's page is shown at once, and the badge's only when the drawer is opened.
constexpr const char* kShelf = R"(
Shelf:
  children:
    card: {picture: 'test_card#card'}
    drawer:
      active: false
      children:
        badge: {picture: 'test_badge#dot'}
)";

class Loads : public Stage {
 protected:
  Loads() { StartWithGraphics(); }
  // The engine holds a pointer to `graphics`, a member that is destroyed before the base class, so
  // the engine has to go first.
  ~Loads() override { engine.reset(); }

  void StartWithGraphics() {
    Platform ports = machine.Ports();
    ports.graphics = &graphics;
    // The old engine is gone before the next is built; assigning over it would have both alive for
    // a moment.
    engine.reset();
    engine = std::make_unique<Engine>(ports);
    const std::string path = "locations/test_shelf/shelf.scene.yaml";
    machine.extraFiles[path] = kShelf;
    Content::Get().Add(ContentKind::Object, {"Shelf", path});
  }

  /// Steps until the load is done, and gives the frames that it took.
  int StepUntilDone(const AssetLoad& load) {
    int frames = 0;
    // The limit turns a load that never ends into a failed expectation instead of a hang.
    for (; !load.IsDone() && frames < 100; ++frames) Step();
    return frames;
  }

  RecordingGraphics graphics;
};

TEST_F(Loads, WhatIsShownAtOnceIsUpWhenDoneAndTheRestFollowsOrIsDrawnWhenAskedFor) {
  for (const bool opensAtOnce : {true, false}) {
    SCOPED_TRACE(opensAtOnce);
    graphics.made.clear();
    AssetLoad load = Assets::Load("Shelf");
    EXPECT_GT(StepUntilDone(load), 0);
    ASSERT_TRUE(load.Error().empty()) << load.Error();
    EXPECT_TRUE(graphics.IsWhole(0));
    EXPECT_EQ(graphics.made.size(), 1u) << "The drawer's page should wait for the next frame";

    const Ref<Node> shelf = Instantiate(load.Result());
    if (opensAtOnce) {
      shelf->Find("drawer")->SetActive(true);
      // Draw follows with no Step between, so the page cannot have streamed in during a frame and
      // must go up within this call.
      EXPECT_TRUE(engine->Draw());
      EXPECT_TRUE(graphics.IsWhole(1)) << "A page drawn before it streamed in must go up at once";
    }
    Step(3);
    EXPECT_TRUE(graphics.IsWhole(1));
    EXPECT_EQ(graphics.Alive(), 2);

    load.Release();
    shelf->Destroy();
    Step();
    EXPECT_EQ(graphics.Alive(), 0);
  }
}

TEST_F(Loads, ALoadReleasedHalfWayLeavesNothingBehind) {
  // Zero frames releases the load before anything has run at all.
  for (const int framesBeforeRelease : {0, 1, 2}) {
    SCOPED_TRACE(framesBeforeRelease);
    graphics.made.clear();
    AssetLoad load = Assets::Load("Shelf");
    Step(framesBeforeRelease);
    load.Release();
    Step(3);
    EXPECT_EQ(graphics.Alive(), 0);
  }
  // Released once done, but before the drawer's page has gone up.
  graphics.made.clear();
  AssetLoad load = Assets::Load("Shelf");
  StepUntilDone(load);
  load.Release();
  Step(3);
  // Counting what was made tells a page that was never created from one that was created and freed
  // again, which Alive() cannot do.
  EXPECT_EQ(graphics.made.size(), 1u) << "The drawer's page must not go up for nobody";
  EXPECT_EQ(graphics.Alive(), 0);
}

TEST_F(Loads, AnotherEngineIsNotHeldUpByTheFramesOfTheLast) {
  Step(20);
  Texture::GiveWay();
  StartWithGraphics();
  const AssetLoad load = Assets::Load("Shelf");
  EXPECT_LT(StepUntilDone(load), 5);
}

}  // namespace
}  // namespace test
