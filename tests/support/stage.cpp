/*
 * Runs an engine frame by frame for a test, feeds it pointer input and collects its log. Waits and
 * gestures all come down to Step, which moves the clock and the engine together. World points pass
 * through a camera to the screen, and then to window coordinates. The machine outlives each
 * engine, so files and time carry over a restart.
 */
#include "support/stage.h"

#include <iostream>

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace test {
namespace {

// Screen points count up from the viewport's lower corner, window points down from the window's
// top. With that corner at (0, 100) in a window 1000 high, (50, 200) becomes (50, 700).
Vec2 ToWindow(Vec2 screenPoint) {
  const Vec2 fromBottom = screenPoint + Screen::Viewport().min;
  return {fromBottom.x, Screen::WindowSize().y - fromBottom.y};
}

Vec2 WorldToScreen(Vec2 worldPoint) { return ViewToScreen(Camera::ViewOf(Camera::Main()), worldPoint); }

}  // namespace

Stage::Stage() : machine(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content") {
  formerSink = Log::SetSink([this](LogLevel level, std::string_view message) {
    lines.emplace_back(message);
    if (level == LogLevel::Error) errors.emplace_back(message);
  });
  // Comes after the sink is set, so that errors of the first start count too.
  Restart();
}

Stage::~Stage() {
  // Ends while the sink still listens, so that errors logged on the way down fail the test as
  // well.
  engine.reset();
  Log::SetSink(formerSink);
  for (const std::string& error : errors) ADD_FAILURE() << "An error was logged: " << error;
  if (!HasFailure()) return;
  for (const std::string& line : lines | std::views::drop(std::max<ptrdiff_t>(std::ssize(lines) - 20, 0))) {
    std::cout << "  log: " << line << '\n';
  }
}

void Stage::Restart() {
  // Without this, the assignment would build the new engine while the old one still lives.
  engine.reset();
  engine = std::make_unique<Engine>(machine.Ports());
}

Ref<Node> Stage::Load(const std::string& yaml, Ref<Node> parent) {
  // Each text gets a folder of its own, so that its names are the nearest.
  const std::string path = fmt::format("locations/test_{}/test.scene.yaml", machine.extraFiles.size());
  machine.extraFiles[path] = yaml;
  const Data file = Content::ReadYaml(path);
  for (const auto& entry : file.Entries()) Content::Get().Add(ContentKind::Object, {entry.key.Text(), path});
  return Instantiate(Template::From(file.Entries().front().key.Text(), file.Entries().front().value), parent);
}

std::string Stage::LoadError(const std::string& yaml) {
  try {
    Load(yaml);
  } catch (const ContentError& error) {
    return error.what();
  }
  return {};
}

Ref<Node> Stage::Find(std::string_view path) {
  const Ref<Node> node = World::Find(path);
  Require(bool(node), "There is no object " + std::string(path));
  return node;
}

void Stage::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    machine.unixTime += kFrame;
    engine->Step(kFrame);
  }
}

// Rounds up to whole frames, less a margin for the division's rounding error: 0.2 s gives 12
// frames, 0.21 s gives 13.
void Stage::Wait(double seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

// Checks before each step, so a condition that already holds costs no frame.
bool Stage::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (; !condition(); seconds -= kFrame) {
    if (seconds <= 0) return false;
    Step();
  }
  return true;
}

void Stage::PressAt(Vec2 screenPoint) {
  Input::Get().SetPointerDown(true, ToWindow(screenPoint));
  Step();
}

void Stage::Press(Vec2 worldPoint) { PressAt(WorldToScreen(worldPoint)); }

void Stage::MoveTo(Vec2 worldPoint, double seconds) {
  // The goal is fixed on the screen here; a camera that moves meanwhile does not shift it.
  const Vec2 from = Input::Pointer(), to = WorldToScreen(worldPoint);
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Get().MovePointer(ToWindow(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
    Step();
  }
}

void Stage::Release() {
  Input::Get().SetPointerDown(false, ToWindow(Input::Pointer()));
  do Step();
  while (Input::IsPointerDown());
}

void Stage::Tap(Vec2 worldPoint) {
  Press(worldPoint);
  Step();
  Release();
}

void Stage::Tap(std::string_view path) {
  const Ref<Node> node = Find(path);
  if (const auto collider = node->Get<Collider>()) return Tap(collider->Bounds().Centre());
  // Press goes through the main camera only, so an interface object without a collider needs its
  // own conversion.
  const bool isInterface = node->artScale == 1;
  PressAt(ViewToScreen(Camera::ViewOf(isInterface ? Camera::Interface() : Camera::Main()),
                       node->LocalToWorld(node->box.Centre())));
  Step();
  Release();
}

void Stage::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

bool Stage::WasLogged(std::string_view part) const {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace test
