/*
 * Turns the gesture steps of a script into pointer and key input, spread over device steps so that
 * the game sees it frame by frame. Touch picks the gesture and builds it from Press, Slide and
 * Release, which share the finger's last position. A press must therefore come before a slide, and
 * a release ends it.
 */
#include "playtest/hands.h"

#include "engine/draw/camera.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kSwipeUnits = 2.5f;
constexpr double kSwipeSeconds = 0.15;
/// Slow enough not to be taken for a swipe.
constexpr double kCarrySeconds = 0.7;

// Screen points count up from the viewport's bottom, window points down from the top. With a
// viewport starting at (0, 100) in a window 1080 high, (50, 200) becomes (50, 780).
Vec2 ToWindow(Vec2 point) {
  const Vec2 fromBottom = point + Screen::Viewport().min;
  return {fromBottom.x, Screen::WindowSize().y - fromBottom.y};
}

Vec2 Direction(const std::string& word) {
  const Key key = ArrowKey(word);
  return Vec2((key == Key::Right) - (key == Key::Left), (key == Key::Up) - (key == Key::Down));
}

}  // namespace

Key ArrowKey(const std::string& direction) {
  if (direction == "up") return Key::Up;
  if (direction == "down") return Key::Down;
  if (direction == "left") return Key::Left;
  if (direction == "right") return Key::Right;
  throw Failure("\"" + direction + "\" is no direction");
}

bool Hands::IsTouch(const Line& step) {
  // A verb added here needs its own branch in Touch, where whatever is left over is treated as a
  // drag.
  static const std::set<std::string> verbs{"tap", "doubletap", "hold", "drag", "swipe", "spin"};
  return verbs.contains(step.verb);
}

void Hands::Touch(const Line& step, const Ref<Node>& node, Vec2 point) {
  if (step.verb == "tap") return Tap(point);
  if (step.verb == "hold") return Tap(point, step.Number(1));
  if (step.verb == "doubletap") {
    Tap(point);
    return Tap(point);
  }

  if (step.verb == "spin") {
    // A wheel is held by its rim.
    const Vec2 pivot = ScreenPivot(*node);
    // Moves the grip right by two pixels at a time while it still hits the node and lies within
    // one unit of the pivot.
    for (Vec2 next = point; Input::HitTest(next) == node && glm::distance(next, pivot) < PixelsPerUnit(); next.x += 2)
      point = next;
    Press(point);
    Spin(pivot, step.Number(1));
  } else if (step.verb == "swipe") {
    const float units = step.words.size() > 2 ? step.Number(2) : kSwipeUnits;
    Press(point);
    Slide(point + Direction(step.Word(1)) * units * PixelsPerUnit(), kSwipeSeconds);
  } else {
    Press(point);
    Carry(step, node);
  }
  Release();
}

void Hands::Carry(const Line& step, const Ref<Node>& node) {
  if (step.Word(1) != "to") throw Failure("write: drag THING to PLACE");
  step.Word(2);
  // Where the thing was before the finger moved, to tell later whether it came along.
  const Vec2 home = ScreenPivot(*node);
  for (const std::string& word : step.words | std::views::drop(2)) {
    if (const auto offset = Split(word, ","); offset.size() == 2) {
      // An offset such as "2,-1" is in world units from the finger's present place: two right and
      // one down.
      Slide(finger + Vec2(ParseNumber(offset[0]), ParseNumber(offset[1])) * PixelsPerUnit(), kCarrySeconds);
      continue;
    }
    const Ref<Node> target = Look(word);
    if (!target) throw Failure(Obstacle(word));
    const Vec2 aim = ScreenMiddle(*target);
    Slide(aim, kCarrySeconds);
    // What is carried rides beside the finger, and it is the thing that must get there.
    if (node && ScreenPivot(*node) != home) {
      const Vec2 miss = aim - ScreenPivot(*node);
      // If the finger is at (300, 400) and the thing at (300, 430), the finger goes on to (300,
      // 370). A gap of four units or more is left alone.
      if (glm::length(miss) < 4 * PixelsPerUnit()) Slide(finger + miss, 0.15);
    }
  }
  device.Wait(0.1);
}

void Hands::Spin(Vec2 pivot, float degrees) {
  constexpr float kDegreesPerSecond = 240;
  const Vec2 arm = finger - pivot;
  // A turn of 90 degrees at 60 frames a second takes 22 + 1 = 23 frames; the extra one keeps a
  // tiny turn from taking none.
  const int frames = static_cast<int>(std::abs(degrees) / kDegreesPerSecond * device.options.framesPerSecond) + 1;
  for (int frame = 1; frame <= frames; ++frame) {
    // Measured from the starting arm in each frame, so rounding does not build up.
    const float angle = std::atan2(arm.y, arm.x) + glm::radians(degrees) * frame / frames;
    Slide(pivot + glm::length(arm) * Vec2(std::cos(angle), std::sin(angle)), 0);
  }
}

void Hands::Press(Vec2 point) {
  Input::Get().SetPointerDown(true, ToWindow(finger = point));
  device.Step();
}

void Hands::Slide(Vec2 to, double seconds) {
  const Vec2 from = finger;
  // Zero seconds still take one frame, which is how Spin places the finger point by point.
  const int frames = std::max(1, static_cast<int>(seconds * device.options.framesPerSecond));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Get().MovePointer(ToWindow(finger = Lerp(from, to, static_cast<float>(frame) / frames)));
    device.Step();
  }
}

void Hands::Release() {
  Input::Get().SetPointerDown(false, ToWindow(finger));
  // Steps at least once, and goes on until the input reports the pointer as up, so the next
  // gesture starts afresh.
  do device.Step();
  while (Input::IsPointerDown());
}

void Hands::Tap(Vec2 point, double seconds) {
  Press(point);
  device.Wait(seconds);
  Release();
}

void Hands::HoldKey(Key key, double seconds) {
  Input::Get().SetKey(key, true);
  device.Wait(seconds);
  // No step follows, so the game runs its next frame with the key up when the device is next
  // stepped.
  Input::Get().SetKey(key, false);
}

}  // namespace playtest
