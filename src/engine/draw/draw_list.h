#pragma once

#include <vector>

#include "engine/draw/frame.h"
#include "engine/draw/renderer.h"

namespace engine {

class SpriteMask;

/// Everything in the world that is to be drawn, back to front. Its storage is kept from frame to frame.
class DrawList {
 public:
  /// What the cameras, canvases, clips and groups above an object come to.
  struct Scope {
    /// From the world to the window: times `zoom`, plus `shift`.
    Vec2 zoom, shift;
    Box scissor;
    float alpha = 1;
    std::optional<int> canvasOrder;
    /// Of the world, drawn among the interface.
    std::optional<int> overInterfaceOrder;

    Affine ToWindow(const Matrix& m) const { return {Vec2(m[0]) * zoom, Vec2(m[1]) * zoom, Vec2(m[3]) * zoom + shift}; }
  };

  struct Item {
    uint64_t sortKey;
    uint32_t treeOrder;
    uint32_t scope;
    Renderer* renderer;
    const Node* node;
  };

  struct Mask {
    const SpriteMask* mask;
    uint32_t scope;
  };

  /// The pointers hold until the scene next changes.
  void Collect();

  std::vector<Scope> scopes;
  std::vector<Item> items;
  std::vector<Mask> masks;

 private:
  void Visit(const Node& node, uint32_t scope);
  uint32_t Narrow(const Node& node, uint32_t outer);

  Scope interface;
};

}  // namespace engine
