#pragma once

#include "engine/input/input.h"
#include "playtest/device.h"
#include "playtest/eyes.h"
#include "playtest/script.h"

namespace playtest {

/// Gestures, as pointer and key input at a person's pace. Points are screen points.
class Hands {
 public:
  explicit Hands(Device& device) : device(device) {}

  /// Whether the step is a gesture on the object that its first word names.
  static bool IsTouch(const Line& step);
  void Touch(const Line& step, const Ref<Node>& node, Vec2 point);

  void Press(Vec2 point);
  void Slide(Vec2 to, double seconds);
  void Release();
  void Tap(Vec2 point, double seconds = 0.06);
  void HoldKey(engine::Key key, double seconds);

 private:
  void Carry(const Line& step, const Ref<Node>& node);
  void Spin(Vec2 pivot, float degrees);

  Device& device;
  Vec2 finger{0};
};

/// "up", "down", "left" or "right".
engine::Key ArrowKey(const std::string& direction);

}  // namespace playtest
