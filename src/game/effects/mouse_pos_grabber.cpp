/*
 * Moves a point along waypoints at a steady speed and gives a shader its place as shares of the
 * picture's width and height. Begin must first copy the waypoints and corners; then StartMoving
 * sets the walk going and OnFrame carries it on to the last waypoint.
 */
#include "game/effects/mouse_pos_grabber.h"

namespace game {
namespace {

constexpr Vec2 kOutOfSight{-10, -10};

float ShareOf(float value, float from, float to) {
  // Equal bounds give 0 rather than a division by zero. Otherwise 3 between 1 and 5 gives 0.5, and
  // values outside stick to the nearer edge.
  return from == to ? 0 : std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

void MousePosGrabber::Describe(Type<MousePosGrabber>& type) {
  type.Required("circle", &MousePosGrabber::circle)
      .Required("leftBottom", &MousePosGrabber::leftBottom)
      .Required("rightTop", &MousePosGrabber::rightTop)
      .Required("pointsObjects", &MousePosGrabber::pointsObjects)
      .Field("movingSpeed", &MousePosGrabber::movingSpeed);
  type.Handler("StartMoving", &MousePosGrabber::StartMoving);
  type.Needs<SpriteRenderer>().AfterLoad([](MousePosGrabber& self) { self.sr = self.node->Get<SpriteRenderer>(); });
}
REGISTER_COMPONENT(MousePosGrabber);

Routine MousePosGrabber::Begin() {
  co_await Seconds(1);
  for (const auto& point : pointsObjects) points.emplace_back(point->Position());
  leftBottomPos = leftBottom->Position();
  rightTopPos = rightTop->Position();
  SetPosition(kOutOfSight);
  StartMoving();
}

void MousePosGrabber::StartMoving() {
  curPointIndex = 0;
  isMoving = points.size() > 1;
  if (isMoving) curPosition = points.front();
}

void MousePosGrabber::OnFrame() {
  if (!isMoving) return;
  const Vec2 next = points.at(curPointIndex + 1);
  const Vec2 segment = next - points.at(curPointIndex);
  // Two equal waypoints have no direction to normalize, so such a segment is passed over within
  // the frame.
  const bool hasLength = segment != Vec2(0);
  if (hasLength) curPosition += glm::normalize(segment) * Time::Delta() * movingSpeed;
  SetPosition(curPosition);

  // An axis turns negative once the point has overshot on it: with a segment of (4, 0) ending at x
  // = 4, standing at 4.1 gives -0.4.
  const Vec2 agreement = (next - curPosition) * segment;
  if (hasLength && agreement.x >= 0 && agreement.y >= 0) return;
  if (++curPointIndex + 1 < points.size()) return;
  curPointIndex = 0;
  isMoving = false;
}

void MousePosGrabber::SetPosition(Vec2 worldPosition) {
  circle->SetPosition(Vec3(worldPosition, 0));
  sr->material.SetVector(MOUSE_POS_ID, {ShareOf(worldPosition.x, leftBottomPos.x, rightTopPos.x),
                                        ShareOf(worldPosition.y, leftBottomPos.y, rightTopPos.y), 0, 0});
}

}  // namespace game
