#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/frame.h"
#include "engine/draw/painter.h"

namespace engine {

/// The painter behind every renderer: it turns their quads into a frame's vertices and as few batches as pays.
class Batcher final : public Painter {
 public:
  /// Empties the frame, whose viewport must be set.
  explicit Batcher(Frame& frame);

  void Paint(Renderer& renderer, const Node& node, const DrawList::Scope& scope, Stencil stencil);
  void Mark(const SpriteMask& mask, const DrawList::Scope& scope, uint8_t bit);

  void Quad(const Texture* texture, const std::array<Corner, 4>& corners) override;
  void Rectangle(const Texture* texture, const Box& box, const Box& uv, Color color) override;
  void Occlude(const Box& box) override;
  float PixelsPerUnit() const override;

 private:
  void SetState(const Box& newScissor, Stencil newStencil);
  void SetEffect(const Effect& newEffect);
  void PaintWithEffect(Renderer& renderer);

  uint32_t Pack(Color color) const;
  bool IsCutOff(Vec2 least, Vec2 most) const { return !scissor.Overlaps({least, most}); }
  /// Counts a quad of that many pixels into the last batch or a new one, and returns its texture's slot there.
  float Admit(const Texture* texture, float area);

  Frame& frame;

  // Of the renderer that is drawing.
  Affine toWindow;
  Color tint;
  bool additive = false;
  bool enlarges = false;
  Box scissor;
  Stencil stencil;
  Effect effect;

  /// Whether the last rectangle was drawn, fully opaque and plainly.
  bool lastRectangleIsSolid = false;

  /// Whether the last batch has the state above, and how many pixels it covers.
  bool batchIsOpen = false;
  float batchArea = 0;
  float mostMixedArea;
  float leastSharpenedArea;
};

}  // namespace engine
