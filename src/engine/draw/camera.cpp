/*
 * Keeps the visible part of the window and the list of enabled cameras, and converts between
 * screen points and the world. Cameras enter and leave the list as they are enabled and disabled,
 * and the conversions rest on the viewport that `Resize` last set.
 */
#include "engine/draw/camera.h"

namespace engine {
namespace {

Ref<Camera> Newest(const std::vector<Ref<Camera>>& cameras, bool isInterface) {
  // Searches from the back, so the camera enabled last wins, and disabling it brings back the one
  // before.
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if ((*camera)->isInterface == isInterface) return *camera;
  }
  return {};
}

Box ViewAround(Vec2 centre, float halfHeight) {
  return Box::Around(centre, Vec2(Screen::Aspect(), 1) * halfHeight * 2.0f);
}

}  // namespace

void Screen::Resize(Vec2 windowPixels) {
  // At least 2 pixels a side keep the viewport from rounding to zero, which `Aspect` and
  // `ScreenToView` divide by.
  const Vec2 window = glm::max(windowPixels, Vec2(2));
  // A window of 1920 by 1080 gives 1080 * 15 / 26, rounded to 623 by 1080, with its corner at
  // (648, 0).
  const Vec2 size = glm::round(glm::min(window, Vec2(window.y * kWidest, window.x / kNarrowest)));
  const Vec2 corner = glm::floor((window - size) / 2.0f);
  Get().window = window;
  Get().viewport = {corner, corner + size};
}

void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographicSize", &Camera::orthographicSize).Field("isInterface", &Camera::isInterface);
  type.Field("background", &Camera::background);
}
REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() { return Newest(Screen::Get().cameras, false); }
Ref<Camera> Camera::Interface() { return Newest(Screen::Get().cameras, true); }

Box Camera::ViewOf(Ref<Camera> camera) {
  return camera ? ViewAround(camera->node->Position(), camera->orthographicSize) : ViewAround({}, 13);
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
  return {ScreenToView(ViewAround(node->Position(), orthographicSize), point), node->Position().z};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  return ViewToScreen(ViewAround(node->Position(), orthographicSize), point);
}

void Camera::OnEnabled() { Screen::Get().cameras.emplace_back(this); }
void Camera::OnDisabled() { std::erase(Screen::Get().cameras, Ref(this)); }

Vec2 ScreenToView(const Box& view, Vec2 screenPoint) { return view.min + screenPoint / Screen::Size() * view.Size(); }
Vec2 ViewToScreen(const Box& view, Vec2 worldPoint) { return (worldPoint - view.min) / view.Size() * Screen::Size(); }

}  // namespace engine
