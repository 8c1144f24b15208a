#pragma once

#include "engine/clip/keys.h"
#include "engine/draw/drawing.h"

namespace engine {

class Group;
class Renderer;

/// What one clip does to one object.
struct PuppetTracks {
  static PuppetTracks From(Loader& loader, const Data& data);
  float End() const;

  Keys<Vec2> at, move, scale;
  Keys<float> angle, alpha;
  Keys<Color> color;
  Keys<bool> active;
  Keys<Sprite> picture;
};

/// A scene object as clips move it.
class Puppet {
 public:
  explicit Puppet(Ref<Node> node) : node(node) {}

  void Pose(const PuppetTracks& tracks, float time);

  const Ref<Node> node;

 private:
  /// Put off until the first pose, when the object is complete and laid out.
  void Survey();

  std::optional<Vec2> home;
  Ref<Group> group;
  std::vector<Ref<Renderer>> renderers;
};

}  // namespace engine
