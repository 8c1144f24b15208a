#pragma once

#include "engine/base/module.h"
#include "engine/binding/type.h"

namespace engine {

class Camera;

/// The part of the window that shows the game; the rest is dark border. Screen points are window pixels from the
/// bottom left corner of that part.
class Screen : public Module<Screen> {
 public:
  /// Width over height: 13 x 26 units are always in view, and up to 15 across.
  static constexpr float kNarrowest = 13.0f / 26;
  static constexpr float kWidest = 15.0f / 26;

  static Vec2 Size() { return Get().viewport.Size(); }
  static float Aspect() { return Size().x / Size().y; }
  static Vec2 WindowSize() { return Get().window; }
  /// In window pixels, from the bottom left.
  static Box Viewport() { return Get().viewport; }

  static void Resize(Vec2 windowPixels);

 private:
  friend class Camera;

  std::vector<Ref<Camera>> cameras;
  Vec2 window{540, 1080};
  Box viewport{{0, 0}, {540, 1080}};
};

/// An orthographic camera that looks along z from its object.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The running camera of the world, and that of the interface; nothing when the scene has none.
  static Ref<Camera> Main();
  static Ref<Camera> Interface();
  /// The rectangle of the world that a camera shows; for no camera, 26 units of height around the origin.
  static Box ViewOf(Ref<Camera> camera);

  float Aspect() const { return Screen::Aspect(); }
  /// The point lies at the camera's own depth.
  Vec3 ScreenToWorld(Vec2 point) const;
  Vec2 WorldToScreen(Vec2 point) const;

  /// Half the height in view, in world units.
  float orthographicSize = 13;
  bool isInterface = false;
  Color background{0.08f, 0.06f, 0.11f, 1};

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Between the screen and a view of the world, as given by `Camera::ViewOf`.
Vec2 ScreenToView(const Box& view, Vec2 screenPoint);
Vec2 ViewToScreen(const Box& view, Vec2 worldPoint);

}  // namespace engine
