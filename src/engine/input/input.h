#pragma once

#include <vector>

#include "engine/base/module.h"
#include "engine/scene/node.h"

namespace engine {

enum class Key { Left, Right, Up, Down, Space };

/// What lies over the world and gets the pointer first. Points are screen points.
class PointerLayer {
 public:
  virtual ~PointerLayer() = default;
  /// The topmost object that would take a press there, or nothing.
  virtual Ref<Node> HitTest(Vec2 point) const = 0;
  /// `Press` comes only where `HitTest` finds something, `Hold` (once a frame) and `Release` only after it.
  virtual void Press(Vec2 point) = 0;
  virtual void Hold(Vec2 point) = 0;
  virtual void Release(Vec2 point) = 0;
};

/// The one pointer, a few keys and the motion sensor. A press goes to the interface or else to one collider, and stays
/// there until it is released. At most one press or release takes effect in a frame; the rest wait their turn.
class Input : public Module<Input> {
 public:
  /// As a screen point, and in the world as the main camera sees it.
  static Vec2 Pointer() { return Get().pointer; }
  static Vec2 PointerInWorld();
  static bool IsPointerDown() { return Get().down; }
  static bool WasPointerPressed() { return Get().pressedNow; }
  static bool WasPointerReleased() { return Get().releasedNow; }
  static bool IsPointerOverInterface();
  /// Who would get a press at that screen point.
  static Ref<Node> HitTest(Vec2 point);

  static bool IsKeyDown(Key key) { return Get().keys[static_cast<size_t>(key)]; }
  /// In units of gravity. Without a sensor the arrow keys tilt and the space bar shakes.
  static Vec3 Acceleration();

  static void SetInterface(PointerLayer* layer) { Get().interface = layer; }
  /// Takes a press that the interface holds away from it, which hears no more of it, and gives it to what lies under
  /// the pointer in the world, as if it had been pressed there now.
  static void HandPressToWorld();

  // ---- For the platform. Points are window pixels from the top left corner.

  void MovePointer(Vec2 windowPoint);
  void SetPointerDown(bool isDown, Vec2 windowPoint);
  void SetKey(Key key, bool isDown) { keys[static_cast<size_t>(key)] = isDown; }
  void SetSensor(std::optional<Vec3> acceleration) { sensor = acceleration; }

  /// For the frame loop.
  void Dispatch();

 private:
  struct Change {
    Vec2 point;
    bool down;
  };

  void Press();
  void Release();
  void Send(void (Behaviour::*hook)());

  std::vector<Change> changes;
  Vec2 latest{0};
  Vec2 pointer{0};
  bool down = false;
  bool pressedNow = false;
  bool releasedNow = false;
  bool interfaceHolds = false;
  bool isHandedToWorld = false;
  Ref<Node> holder;
  PointerLayer* interface = nullptr;
  std::array<bool, 5> keys{};
  double lastInputAt = -1e9;
  std::optional<Vec3> sensor;
};

}  // namespace engine
