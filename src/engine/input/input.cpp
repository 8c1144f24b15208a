/*
 * Turns pointer and key state into calls on the interface or on the behaviours of the object under
 * the pointer. Window events only note the latest position and queue the button's changes;
 * `Dispatch` then acts on them, taking at most one change per call. Whoever receives a press holds
 * it until the release, unless the interface hands it to the world.
 */
#include "engine/input/input.h"

#include "engine/draw/camera.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

namespace engine {
namespace {

Vec2 ToScreen(Vec2 windowPoint) {
  // Turns y from downwards to upwards, then counts from the viewport's corner: in a window 800
  // high, y = 100 becomes 700 less the viewport's `min.y`.
  return Vec2(windowPoint.x, Screen::WindowSize().y - windowPoint.y) - Screen::Viewport().min;
}

Ref<Node> ColliderAt(Vec2 screenPoint) {
  // Points outside the viewport hit nothing in the world.
  if (!Box{{}, Screen::Size()}.Contains(screenPoint)) return {};
  const Ref<Collider> collider = Physics::Pick(ScreenToView(Camera::ViewOf(Camera::Main()), screenPoint));
  return collider ? collider->node : Ref<Node>();
}

}  // namespace

Vec2 Input::PointerInWorld() { return ScreenToView(Camera::ViewOf(Camera::Main()), Pointer()); }

bool Input::IsPointerOverInterface() {
  // A press that the interface handed on is the world's, wherever the interface lies.
  if (Get().isHandedToWorld) return false;
  return Get().interface && Get().interface->HitTest(Pointer());
}

Ref<Node> Input::HitTest(Vec2 point) {
  const Ref<Node> widget = Get().interface ? Get().interface->HitTest(point) : Ref<Node>();
  return widget ? widget : ColliderAt(point);
}

Vec3 Input::Acceleration() {
  constexpr float kTilt = 0.8f, kShake = 3, kShakesPerSecond = 8;
  if (Get().sensor) return *Get().sensor;
  Vec3 pull(IsKeyDown(Key::Right) - IsKeyDown(Key::Left), IsKeyDown(Key::Up) - IsKeyDown(Key::Down), 0);
  pull *= kTilt;
  // Completes the pull to length 1: Right alone gives x = 0.8 and z = -0.6. Two directions
  // together already exceed 1, so z is held at 0.
  pull.z = -std::sqrt(std::max(0.0f, 1 - glm::dot(pull, pull)));
  if (IsKeyDown(Key::Space))
    pull.x += static_cast<int64_t>(Time::RealNow() * kShakesPerSecond * 2) % 2 ? kShake : -kShake;
  return pull;
}

void Input::MovePointer(Vec2 windowPoint) { latest = ToScreen(windowPoint); }

void Input::SetPointerDown(bool isDown, Vec2 windowPoint) {
  MovePointer(windowPoint);
  // Compared with the last queued state, not the current one, so a repeated event adds nothing but
  // a quick press and release are both kept.
  if (isDown != (changes.empty() ? down : changes.back().down)) changes.push_back({latest, isDown});
}

void Input::Dispatch() {
  // While the player is at the controls, and for a moment after, whatever answers them is drawn at the full rate.
  constexpr double kStirredAfterInput = 0.5;
  if (down || !changes.empty() || std::ranges::count(keys, true) > 0) lastInputAt = Time::RealNow();
  if (Time::RealNow() - lastInputAt < kStirredAfterInput) Time::Stir([] { return std::string("the player"); });

  pressedNow = releasedNow = false;
  const Vec2 before = pointer;
  pointer = changes.empty() ? latest : changes.front().point;

  // A quick flick may bring its move and its release together. The holder sees the move first.
  if (down && (changes.empty() || pointer != before)) {
    if (interfaceHolds && interface) Guarded([&] { interface->Hold(pointer); });
    Send(&Behaviour::OnPointerHeld);
  } else if (!changes.empty()) {
    // Updated before the call, because `HandPressToWorld` checks `down` and may be called from
    // within the interface's `Press`.
    down = changes.front().down;
    // One change per call gives a press and its release separate calls, so `pressedNow` and
    // `releasedNow` are never both set.
    changes.erase(changes.begin());
    down ? Press() : Release();
  }
}

void Input::Press() {
  pressedNow = true;
  // Must come before the next line, which would otherwise find the interface ruled out by the
  // previous press.
  isHandedToWorld = false;
  interfaceHolds = IsPointerOverInterface();
  if (interfaceHolds) return Guarded([&] { interface->Press(pointer); });
  holder = ColliderAt(pointer);
  Send(&Behaviour::OnPointerDown);
}

void Input::HandPressToWorld() {
  Input& self = Get();
  // Does nothing unless the interface holds a press, so a second call cannot send `OnPointerDown`
  // twice.
  if (!self.down || !self.interfaceHolds) return;
  self.interfaceHolds = false;
  self.isHandedToWorld = true;
  self.holder = ColliderAt(self.pointer);
  self.Send(&Behaviour::OnPointerDown);
}

void Input::Release() {
  releasedNow = true;
  // After a press was handed to the world this is already false, and the interface hears nothing
  // of the release.
  if (std::exchange(interfaceHolds, false) && interface) Guarded([&] { interface->Release(pointer); });
  // Goes to the object that was pressed, even if the pointer has since left it, so `holder` is
  // cleared only afterwards.
  Send(&Behaviour::OnPointerUp);
  holder = {};
  isHandedToWorld = false;
}

void Input::Send(void (Behaviour::*hook)()) {
  if (holder) holder->ForEachRunning<Behaviour>([&](Behaviour& behaviour) { (behaviour.*hook)(); });
}

}  // namespace engine
