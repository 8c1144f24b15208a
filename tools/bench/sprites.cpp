// What scene objects cost: a frame of ten thousand sprites, against the same picture from a bare loop.

#include "bench.h"
#include "engine/app/engine.h"
#include "engine/draw/camera.h"
#include "engine/draw/compositor.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "platform/desktop/folders.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/offscreen.h"
#include "swarm.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kWarmUpFrames = 20;
constexpr int kFrames = 300;

class SwarmTexture : public Texture {
 public:
  explicit SwarmTexture(Graphics& graphics) : Texture({}) {
    device = graphics.CreateTexture({Swarm::kSide, Swarm::kSide});
    device->WriteRows(0, 0, Swarm::kSide, Swarm::Texels().data());
  }
  const DeviceTexture* Resident(Graphics&) const override { return device.get(); }
};

/// Has a child with a sprite for each member of a swarm.
class SceneSwarm : public Behaviour {
 public:
  static void Describe(Type<SceneSwarm>&) {}

  void Populate(const Texture& texture) {
    const Box view = Camera::ViewOf({});
    node->SetPosition(view.min);
    node->SetLocalScale(view.Size().y / Swarm::kHeight);
    const auto sprite =
        std::make_shared<Picture>("", &texture, Box{{0, 0}, {1, 1}}, Box::Around({}, Vec2(Swarm::kSide)));
    for (int i = 0; i < Swarm::kCount; ++i) {
      const Ref<Node> child = World::Create("sprite", node);
      child->artScale = 1;
      child->Add<SpriteRenderer>()->sprite = sprite;
    }
  }

  void OnFrame() override {
    // The swarm stands for what the player set going, which is drawn every frame.
    Time::Stir();
    auto child = node->Children().begin();
    for (Swarm::Member& member : swarm.members) {
      member.Advance();
      Node& sprite = **child++;
      sprite.SetLocalPosition(member.position);
      sprite.SetLocalAngle(member.angle);
    }
  }

 private:
  Swarm swarm;
};

/// Rounding may move an edge across a pixel's centre here and there.
bool LookAlike(const Pixels& a, const Pixels& b) {
  const int bytes = a.width * a.height * Pixels::kChannels;
  int different = 0;
  for (int i = 0; i < bytes; ++i) different += std::abs(a.bytes[i] - b.bytes[i]) > 2;
  return different < bytes / 100;
}

}  // namespace

MEASUREMENT(sprites) {
  platform::Offscreen device;
  const SwarmTexture texture(device);
  platform::HeadlessPlatform machine(platform::ProgramFolder() / "content");
  Platform ports = machine.Ports();
  ports.graphics = &device;
  Engine engine(ports);
  Screen::Resize({Swarm::kWidth, Swarm::kHeight});
  World::Create("Swarm")->Add<SceneSwarm>()->Populate(texture);
  BareSwarm bare;

  const auto sceneFrame = [&] {
    engine.Step(Swarm::kStep);
    engine.Draw();
    glFinish();
  };
  const auto bareFrame = [&] {
    bare.Frame(Compositor::Latest().background);
    glFinish();
  };

  // In turns, so that whatever else the machine is doing slows both alike.
  std::vector<double> sceneTimes, bareTimes;
  size_t allocations = 0;
  for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
    const size_t before = Allocations();
    const double sceneTime = Milliseconds(sceneFrame), bareTime = Milliseconds(bareFrame);
    if (frame < 0) continue;
    allocations = std::max(allocations, Allocations() - before);
    sceneTimes.push_back(sceneTime);
    bareTimes.push_back(bareTime);
  }

  sceneFrame();
  const Pixels scenePicture = device.ReadBack();
  bareFrame();
  Require(LookAlike(scenePicture, device.ReadBack()), "The scene and the bare loop draw different pictures");

  Report("sprites_frame_ms", Median(sceneTimes));
  Report("sprites_bare_frame_ms", Median(bareTimes));
  Report("sprites_frame_allocations", static_cast<double>(allocations));
}

}  // namespace bench
