#pragma once

#include <map>
#include <memory>

#include "engine/clip/keys.h"
#include "engine/draw/drawing.h"

namespace engine {

/// What a rig file and its drawing define; see "Rigs" in content/FORMAT.md. Get one with `Content::Shared<Figure>`.
/// Lengths are px from the origin, y up. Bones, slots and pictures are known by their index.
class Figure {
 public:
  static constexpr int kNone = -1;
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  /// The first is "root". Then come the drawing's parts in their order, and then the joints that are not drawn.
  struct Bone {
    std::string name;
    /// The bone that it moves with, and the group that it is drawn in and hidden with.
    int parent = kNone, group = kNone;
    Vec2 pivot{0};
    const Picture* picture = nullptr;
    /// Where the picture lies at rest.
    Box box;
    bool shown = true;
  };

  struct Slot {
    std::string name;
    /// The first shows at rest; `kNone` is nothing.
    std::vector<int> bones;
  };

  /// Each repeats at the length of the animation that it was written in.
  struct BoneTrack {
    int bone;
    float period;
    Keys<float> rotate, alpha;
    Keys<Vec2> move, scale;
    Keys<bool> show;
  };
  struct SlotTrack {
    int slot;
    float period;
    Keys<int> show;
  };

  struct Animation {
    float length = 0;
    /// Later tracks lie over earlier ones.
    std::vector<BoneTrack> bones;
    std::vector<SlotTrack> slots;
    std::vector<float> eventTimes;
    std::vector<std::string> eventNames;
  };

  /// For each bone that it changes, the one drawn in its place.
  using Skin = std::map<int, int>;

  explicit Figure(const std::string& path);

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;

  std::string path;
  std::shared_ptr<const Drawing> drawing;
  std::vector<Bone> bones;
  /// The bones again, each after its parent.
  std::vector<int> parentsFirst;
  std::vector<Slot> slots;
  ByName<Skin> skins;
  ByName<Animation> animations;
  /// Seconds of cross-fade from one animation to the next.
  float mix = 0.12f;
};

}  // namespace engine
