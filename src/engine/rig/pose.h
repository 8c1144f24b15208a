#pragma once

#include "engine/clip/playback.h"
#include "engine/rig/figure.h"

namespace engine {

/// How a figure stands at one moment. Build it in the order of the methods; after the first time, none allocates.
class Pose {
 public:
  struct Joint {
    Vec2 move{0}, scale{1};
    float rotate = 0, alpha = 1;
    bool shown = true;
  };

  /// A bone with all that is above it worked in.
  struct Placement {
    /// From where a point of the bone lies at rest to where it lies now.
    Vec2 operator()(Vec2 point) const { return turn * point + shift; }

    glm::mat2 turn{1};
    Vec2 shift{0};
    float alpha = 1;
    bool visible = true;
  };

  void Rest(const Figure& figure);
  void Apply(const Figure::Animation& animation, const Playback& playback);
  /// Goes back towards `other`, wholly at a `share` of 1.
  void Blend(const std::vector<Joint>& other, float share);
  void Place(const Figure& figure);

  std::vector<Joint> joints;
  /// The bone that each slot shows.
  std::vector<int> attachments;
  std::vector<Placement> placements;
};

}  // namespace engine
