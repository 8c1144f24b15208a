#pragma once

#include "game/game_base.h"

namespace game {

/// Walks a point along a path, and tells the material `Spot` of its own picture where the point is.
class MousePosGrabber : public Behaviour {
 public:
  static constexpr const char* MOUSE_POS_ID = "_MP";

  static void Describe(Type<MousePosGrabber>& type);

  void SetPosition(Vec2 worldPosition);
  /// From the first point.
  void StartMoving();

 private:
  void OnFirstFrame() override { StartRoutine(Begin()); }
  void OnFrame() override;
  Routine Begin();

  /// Follows the point.
  Ref<Node> circle;
  /// The corners of the picture.
  Ref<Node> leftBottom, rightTop;
  std::vector<Ref<Node>> pointsObjects;
  /// World units a second.
  float movingSpeed = 1;

  Ref<SpriteRenderer> sr;
  Vec2 leftBottomPos{0}, rightTopPos{0};
  std::vector<Vec2> points;
  Vec2 curPosition{0};
  size_t curPointIndex = 0;
  bool isMoving = false;
};

}  // namespace game
