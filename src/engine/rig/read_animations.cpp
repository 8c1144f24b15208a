/*
 * Turns the "animations" sections of a rig file and of those it extends into finished `Animation`
 * values. `ReadAnimations` asks one reader for each name. `Read` finds the nearest definition,
 * gathers inherited and `with` tracks first, adds the definition's own tracks after them so that
 * they lie on top, and settles length and periods last. It calls itself for what a definition
 * builds on, with `reading` as the stack of definitions still open.
 */
#include <fmt/format.h>

#include "engine/rig/rig_files.h"

namespace engine {
namespace {

using Animation = Figure::Animation;

class AnimationReader {
 public:
  AnimationReader(const Figure& figure, const RigFiles& files) : figure(figure), files(files) {}

  /// The animation of that name in the nearest file from `level` on.
  Animation Read(const Data& name, size_t level = 0) {
    const Data* data = Find(name.Text(), level);
    if (!data) name.Fail(fmt::format("unknown animation \"{}\"", name.Text()));
    // Compares definitions, not names: "walk" may build on the "walk" of a farther file, while a
    // definition that leads back to itself fails instead of recursing for ever.
    if (std::ranges::count(reading, data)) name.Fail(fmt::format("\"{}\" is laid under itself", name.Text()));
    reading.push_back(data);

    // Without a length of its own, it adds to the inherited animation of its name.
    const Data* length = data->Find("length");
    size_t beyond = level + 1;
    // `Find` moves `beyond` to the file that has the inherited one, and `Read` goes on from there.
    Animation animation = !length && Find(name.Text(), beyond) ? Read(name, beyond) : Animation();
    // An animation that lists its own name means the one in a farther file; other names are looked
    // up from the nearest file again.
    if (const Data* with = data->Find("with")) {
      for (const Data& other : with->Items())
        LayUnder(animation, Read(other, other.Text() == name.Text() ? level + 1 : 0));
    }
    // Tracks up to here keep the period they came with. If a 1 s "breathe" lies under a 3 s
    // "talk", its tracks still have a period of 1, and those written in "talk" get 3.
    const size_t ownBones = animation.bones.size(), ownSlots = animation.slots.size();
    for (const auto& [key, value] : data->Entries()) {
      if (key.Text() == "events") {
        ReadEvents(animation, value);
      } else if (key.Text() != "length" && key.Text() != "with") {
        ReadTracks(animation, key, value);
      }
    }
    // A written length replaces the one gathered from the keys. It may be shorter than they are,
    // but not than the events: a length of 1.5 with the last event at 2 fails.
    if (length) animation.length = length->AsFloat();
    if (animation.length < (animation.eventTimes.empty() ? 0 : animation.eventTimes.back())) {
      data->Fail(fmt::format("\"{}\" ends before its events", name.Text()));
    }
    for (auto& track : std::span(animation.bones).subspan(ownBones)) track.period = animation.length;
    for (auto& track : std::span(animation.slots).subspan(ownSlots)) track.period = animation.length;
    reading.pop_back();
    return animation;
  }

 private:
  /// Moves `level` to the file in which it is found.
  const Data* Find(const std::string& name, size_t& level) const {
    for (; level < files.chain.size(); ++level) {
      const Data* all = files.chain[level].Find("animations");
      if (const Data* found = all ? all->Find(name) : nullptr) return found;
    }
    return nullptr;
  }

  // Takes tracks and length but not the events of `other`, which are therefore not raised again.
  static void LayUnder(Animation& animation, const Animation& other) {
    animation.bones.insert(animation.bones.end(), other.bones.begin(), other.bones.end());
    animation.slots.insert(animation.slots.end(), other.slots.begin(), other.slots.end());
    animation.length = std::max(animation.length, other.length);
  }

  // Events written here replace the inherited ones instead of adding to them. The two lists run in
  // step: a key at 0.5 with two names adds 0.5 twice, so one index fits both.
  void ReadEvents(Animation& animation, const Data& data) {
    animation.eventTimes.clear();
    animation.eventNames.clear();
    for (const auto& [time, names] : Keys<std::vector<std::string>>::From(loader, data).keys) {
      animation.eventTimes.insert(animation.eventTimes.end(), names.size(), time);
      animation.eventNames.insert(animation.eventNames.end(), names.begin(), names.end());
      animation.length = std::max(animation.length, time);
    }
  }

  void ReadTracks(Animation& animation, const Data& name, const Data& data) {
    data.AllowOnly({"ease", "rotate", "move", "scale", "alpha", "show"});
    const int slot = figure.FindSlot(name.Text());
    const Data* show = data.Find("show");
    if (show && slot != Figure::kNone) {
      animation.slots.push_back({.slot = slot, .show = ReadShow(figure.slots[slot], *show)});
      animation.length = std::max(animation.length, animation.slots.back().show.End());
      if (data.Entries().size() == 1) return;
    }
    for (const int bone : Targets(name, slot)) {
      // `kNone` comes from a slot that may show nothing, or from an inherited name that this
      // figure has no bone for.
      if (bone == Figure::kNone) continue;
      const Ease ease = data.Find("ease") ? ReadRecord<Ease>(data["ease"]) : Ease::InOutSine;
      const auto read = [&]<class T>(std::string_view key, Keys<T>& keys) {
        if (const Data* written = data.Find(key)) keys = Keys<T>::From(loader, *written, ease);
        animation.length = std::max(animation.length, keys.End());
      };
      Figure::BoneTrack& track = animation.bones.emplace_back(bone);
      read("rotate", track.rotate);
      read("move", track.move);
      read("scale", track.scale);
      read("alpha", track.alpha);
      if (slot == Figure::kNone) read("show", track.show);
    }
  }

  /// The bone of that name, or else every bone of the slot.
  std::vector<int> Targets(const Data& name, int slot) const {
    if (slot != Figure::kNone && figure.FindBone(name.Text()) == Figure::kNone) return figure.slots[slot].bones;
    return {files.Bone(figure, name).value_or(Figure::kNone)};
  }

  Keys<int> ReadShow(const Figure::Slot& slot, const Data& data) const {
    return Keys<int>::From(data, [&](const Data& name) -> std::optional<int> {
      const auto bone = files.BoneOrNone(figure, name);
      // `kNone` is a real value, the slot showing nothing, while `nullopt` stands for an inherited
      // name that does not fit this figure or slot.
      if (!bone || bone == Figure::kNone || std::ranges::count(slot.bones, *bone)) return bone;
      if (!files.IsInherited(name)) name.Fail(fmt::format("\"{}\" is not in the slot \"{}\"", name.Text(), slot.name));
      return std::nullopt;
    });
  }

  const Figure& figure;
  const RigFiles& files;
  Loader loader;
  std::vector<const Data*> reading;
};

}  // namespace

Figure::ByName<Animation> ReadAnimations(const Figure& figure, const RigFiles& files) {
  Figure::ByName<Animation> animations;
  AnimationReader reader(figure, files);
  for (const auto& entry : files.Section("animations")) animations[entry.key.Text()] = reader.Read(entry.key);
  return animations;
}

}  // namespace engine
