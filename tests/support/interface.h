#pragma once

#include "engine/script.h"
#include "engine/ui/ui.h"
#include "support/stage.h"

namespace test {

/// The point of the world that lies at these canvas units from the middle of the view.
inline Vec2 OnCanvas(float x, float y) { return Vec2(x, y) * Camera::ViewOf({}).Size().y / Canvas::kHeight; }

/// An object's box in canvas units from the middle of the view, rounded: left, bottom, right, top.
inline std::array<int, 4> Edges(std::string_view path) {
  const Ref<Node> node = Stage::Find(path);
  const Box box = Apply(node->WorldMatrix(), node->box);
  const Vec4 edges = glm::round(Vec4(box.min, box.max) / OnCanvas(1, 1).x);
  return {static_cast<int>(edges.x), static_cast<int>(edges.y), static_cast<int>(edges.z), static_cast<int>(edges.w)};
}

}  // namespace test
