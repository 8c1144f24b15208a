#pragma once

#include <vector>

#include "engine/draw/frame.h"

namespace engine {

/// Finds where a frame looks different from the one before, quad by quad, so that a device that keeps its last picture
/// draws only there. Quads that stay the same, in the same order among themselves, leave their pixels as they were.
class Damage {
 public:
  /// No more boxes than this: each costs every batch that it touches another draw call.
  static constexpr size_t kMostBoxes = 8;

  /// Sets the bounds of the frame's batches, and its damage against the frame before, which must have been given before
  /// the last `Advance`. That is the whole window when `isNew`.
  void Find(Frame& frame, const Frame& former, bool isNew);
  /// The frame that was given last is the one to compare the next with.
  void Advance() { std::swap(quads, formerQuads); }

 private:
  /// What a quad looks like.
  struct Quad {
    uint64_t hash;
    const Texture* texture;
    uint64_t revision;
    uint32_t batch;
    uint32_t first;  ///< Its first vertex.
    Box bounds;
  };

  void Describe(Frame& frame);
  void Compare(Frame& frame, const Frame& former);
  bool Same(const Frame& frame, const Quad& quad, const Frame& former, const Quad& formerQuad) const;
  void Add(Box box, Frame& frame) const;

  std::vector<Quad> quads;
  std::vector<Quad> formerQuads;
};

}  // namespace engine
