/*
 * Builds a figure from its rig files and the drawing they name. Bones come first, because slots,
 * skins and animations refer to them by index. Bone 0 is a built-in root, the drawn parts follow
 * in the drawing's order, and joints that exist only in the files come last. Later steps may
 * change a bone's parent or hide it, but do not move it in the list.
 */
#include "engine/rig/figure.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/rig/rig_files.h"

namespace engine {
namespace {

void AddDrawnBones(Figure& figure, const RigFiles& files) {
  const Box& view = figure.drawing->viewBox;
  const Data* written = files.Find("origin");
  const Vec2 origin = written ? ReadRecord<Vec2>(*written) : view.Centre();
  // Moves the parts so that the written origin lands on (0, 0), with y negated: a view centre of
  // (50, 50) and an origin of (50, 90) give a shift of (0, 40).
  const Vec2 shift = (view.Centre() - origin) * Vec2(1, -1);

  figure.bones.push_back({.name = "root"});
  for (const Drawing::Part& part : figure.drawing->parts) {
    const Vec2 pivot = part.position + shift;
    // Part indices go up by one to make room for the root, so a parent of -1 becomes bone 0. The
    // picture is pointed to and not copied, so the drawing must live as long as the bones.
    figure.bones.push_back({.name = part.name,
                            .parent = part.parent + 1,
                            .group = part.parent + 1,
                            .pivot = pivot,
                            .picture = part.picture ? &*part.picture : nullptr,
                            .box = {pivot + part.box.min, pivot + part.box.max},
                            .shown = part.active});
  }

  // All joints must exist before any is named as a parent.
  const std::vector<Data::Entry> joints = files.Section("bones");
  for (const auto& [name, joint] : joints) {
    joint.AllowOnly({"parent", "pivot"});
    const Data* pivot = joint.Find("pivot");
    if (!pivot) continue;
    // A joint that matches no drawn part becomes a new bone under the root, without a picture.
    if (figure.FindBone(name.Text()) == Figure::kNone) figure.bones.push_back({name.Text(), 0, 0});
    figure.bones[figure.FindBone(name.Text())].pivot = (ReadRecord<Vec2>(*pivot) - origin) * Vec2(1, -1);
  }
  for (const auto& [name, joint] : joints) {
    const Data* parentName = joint.Find("parent");
    const auto bone = files.Bone(figure, name);
    const auto parent = parentName ? files.Bone(figure, *parentName) : std::nullopt;
    if (!bone || !parent) continue;
    // Climbs from the new parent before linking. If b hangs from a, naming b as the parent of a
    // climbs from b to a and is refused. Without this, a loop would cut its bones off from the
    // root, and a later climb into it would not end.
    for (int above = *parent; above != Figure::kNone; above = figure.bones[above].parent) {
      if (above == *bone) name.Fail(fmt::format("\"{}\" would be its own parent", name.Text()));
    }
    figure.bones[*bone].parent = *parent;
  }
}

// Each bone is added before its children are looked for, so going through `parentsFirst` in order
// meets a parent before whatever hangs from it.
void AddBelow(Figure& figure, int parent) {
  for (int bone = 0; bone < std::ssize(figure.bones); ++bone) {
    if (figure.bones[bone].parent != parent) continue;
    figure.parentsFirst.push_back(bone);
    AddBelow(figure, bone);
  }
}

void AddSlots(Figure& figure, const RigFiles& files) {
  for (const auto& [name, members] : files.Section("slots")) {
    Figure::Slot slot{name.Text()};
    for (const Data& member : members.Items()) {
      if (const auto bone = files.BoneOrNone(figure, member)) slot.bones.push_back(*bone);
    }
    // A slot with no member that resolves to a bone is left out.
    if (!slot.bones.empty()) figure.slots.push_back(std::move(slot));
  }
}

void AddSkins(Figure& figure, const RigFiles& files) {
  for (const auto& [name, changes] : files.Section("skins")) {
    Figure::Skin& skin = figure.skins[name.Text()];
    for (const auto& [from, to] : changes.Entries()) {
      const auto bone = files.Bone(figure, from), standIn = files.BoneOrNone(figure, to);
      if (!bone || !standIn) continue;
      skin[*bone] = *standIn;
      // A bone that stands in for another starts hidden. Mapping a bone to itself or to `kNone`
      // hides nothing here.
      if (*standIn != Figure::kNone && standIn != bone) figure.bones[*standIn].shown = false;
    }
  }
  // Leaves a written "default" as it is and otherwise adds an empty one, so that skin can be
  // counted on.
  figure.skins.try_emplace("default");
}

}  // namespace

Figure::Figure(const std::string& path) : path(path) {
  const RigFiles files(path);
  drawing = Content::Shared<Drawing>(files.DrawingPath());
  if (const Data* written = files.Find("mix")) mix = written->AsFloat();
  AddDrawnBones(*this, files);
  AddBelow(*this, kNone);
  AddSlots(*this, files);
  AddSkins(*this, files);
  animations = ReadAnimations(*this, files);
}

int Figure::FindBone(std::string_view name) const {
  // From the back, so that a drawn "root" is found before the built-in one.
  int bone = std::ssize(bones) - 1;
  while (bone != kNone && bones[bone].name != name) --bone;
  // Counting down past index 0 ends at `kNone`, which is then the answer.
  return bone;
}

int Figure::FindSlot(std::string_view name) const {
  const auto found = std::ranges::find(slots, name, &Slot::name);
  return found == slots.end() ? kNone : found - slots.begin();
}

}  // namespace engine
