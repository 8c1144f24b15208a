/*
 * Ties a figure to a scene node: reads its fields, keeps the looks that code sets, and draws it.
 * Tracks, cross-fade and forced attachments feed `CurrentPose`, which rebuilds a cached pose when
 * `poseIsStale` is set. `ForEachPicture` walks that pose with the skin and the tints, and serves
 * `Draw`, `LocalBounds` and `IsShown` alike, so that they agree on which pictures show. Skin and
 * tints are applied after the pose is built, so changing them does not make it stale.
 */
#include "engine/rig/rig.h"

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/content/content.h"

namespace engine {
namespace {

std::shared_ptr<const Figure> FigureNamed(const Data& name) {
  return Content::Shared<Figure>(Content::Named(ContentKind::Rig, name).path);
}

// The fields are either the bare name or a map with "rig" in it. Anything else is passed over here
// without an error.
void PreloadFigure(const Data& fields, Preloads& preloads) {
  const Data* name = fields.IsMap() ? fields.Find("rig") : &fields;
  if (!name || !name->IsScalar()) return;
  const auto figure = FigureNamed(*name);
  preloads.drawings.insert(figure->drawing);
  preloads.others.insert(figure);
}

}  // namespace

void Rig::Describe(Type<Rig>& type) {
  type.Base<Renderer>().Shorthand("rig").Preload(PreloadFigure);
  type.Custom("rig", [](Rig& rig, Loader&, const Data& name) {
    rig.SetFigure(FigureNamed(name));
    // The bounds come from the pose and the skin, so the figure must be set before this.
    if (rig.node->box.IsEmpty()) rig.node->box = rig.LocalBounds();
  });
  type.Field("play", &Rig::firstAnimation).Field("loop", &Rig::firstLoops).Field("skin", &Rig::firstSkin);
  type.Field("timeScale", &Rig::timeScale).Field("unscaled", &Rig::unscaled);
  type.Field("OnStart", &Rig::OnStart).Field("OnComplete", &Rig::OnComplete).Field("OnEvent", &Rig::OnEvent);
  for (const auto& [field, wirings] :
       {std::pair("events", &Rig::onEvents), std::pair("after", &Rig::afterAnimations)}) {
    type.Custom(field, [wirings](Rig& rig, Loader& loader, const Data& data) {
      for (const auto& [name, calls] : data.Entries()) Read(loader, calls, (rig.*wirings).emplace_back(name).calls);
    });
  }
  type.AfterLoad(&Rig::FinishLoading);

  using Animation = NameIn<Rig>;
  type.HandlerWith<Animation>("Play", &Rig::Play).HandlerWith<Animation>("Loop", &Rig::Loop);
  type.HandlerWith<Animation>("Interject", &Rig::Interject).HandlerWith<std::string>("SetSkin", &Rig::SetSkin);
  type.HandlerWith<Animation>("QueueLoop", [](Rig& rig, std::string_view name) { rig.Queue(name, true); });
  type.HandlerWith<float>("SetTimeScale", [](Rig& rig, float scale) { rig.timeScale = scale; });
  type.Handler("Stop", &Rig::ClearTracks);
}
REGISTER_COMPONENT(Rig);

// Names are checked here and not as they are read, because they can be judged only against the
// figure. An unknown one fails at its own place in the data, before the first animation starts.
void Rig::FinishLoading() {
  const auto expect = [this](bool isKnown, std::string_view kind, const Data& name) {
    if (!isKnown) name.Fail(fmt::format("{} has no {} \"{}\"", figure->path, kind, name.Text()));
  };
  const auto& animations = GetFigure().animations;
  for (const Data& name : namesCalledWith) expect(HasAnimation(name.Text()), "animation", name);
  for (const Wiring& wiring : afterAnimations) expect(HasAnimation(wiring.name.Text()), "animation", wiring.name);
  for (const Wiring& wiring : onEvents) {
    const auto raises = [&](const auto& named) {
      return std::ranges::count(named.second.eventNames, wiring.name.Text());
    };
    expect(std::ranges::any_of(animations, raises), "event", wiring.name);
  }
  if (!firstSkin.IsNull()) {
    expect(HasSkin(firstSkin.Text()), "skin", firstSkin);
    SetSkin(firstSkin.Text());
  }
  if (!firstAnimation.IsNull() && firstAnimation.Text() != "none") {
    expect(HasAnimation(firstAnimation.Text()), "animation", firstAnimation);
    SetAnimation(0, firstAnimation.Text(), firstLoops);
  }
}

Rig::~Rig() { ClearTracks(); }

// The order matters. Track entries and `skin` point into the old figure, so the tracks are cleared
// before it is let go, and the skin is looked up again in the new one. `SetToSetupPose` then sizes
// `tints` to the new bones.
void Rig::SetFigure(std::shared_ptr<const Figure> other) {
  ClearTracks();
  figure = std::move(other);
  SetSkin("default");
  SetToSetupPose();
}

const Figure& Rig::GetFigure() const {
  Require(figure != nullptr, "Rig needs a \"rig\"");
  return *figure;
}

void Rig::SetSkin(std::string_view name) {
  const auto found = GetFigure().skins.find(name);
  if (found == figure->skins.end()) throw Error(fmt::format("{} has no skin \"{}\"", figure->path, name));
  skinName = found->first;
  skin = &found->second;
}

int Rig::SlotIndex(std::string_view slot) const {
  const int index = GetFigure().FindSlot(slot);
  if (index == Figure::kNone) throw Error(fmt::format("{} has no slot \"{}\"", figure->path, slot));
  return index;
}

int Rig::BoneIndex(std::string_view bone) const {
  const int index = GetFigure().FindBone(bone);
  if (index == Figure::kNone) throw Error(fmt::format("{} has no bone \"{}\"", figure->path, bone));
  return index;
}

void Rig::SetAttachment(std::string_view slot, std::string_view group) {
  const int index = SlotIndex(slot), bone = group.empty() ? Figure::kNone : BoneIndex(group);
  if (bone != Figure::kNone && !std::ranges::count(figure->slots[index].bones, bone)) {
    throw Error(fmt::format("{} has no \"{}\" in the slot \"{}\"", figure->path, group, slot));
  }
  // `kNone` is stored too: it keeps the slot empty, whereas a slot without an entry here is left
  // to the animations.
  forcedAttachments[index] = bone;
  poseIsStale = true;
}

// The view points into the figure's own bone names, so it must not outlive the figure.
std::string_view Rig::Attachment(std::string_view slot) const {
  const int bone = CurrentPose().attachments[SlotIndex(slot)];
  return bone == Figure::kNone ? "" : std::string_view(figure->bones[bone].name);
}

void Rig::SetSlotColor(std::string_view slot, Color tint) {
  const int index = GetFigure().FindSlot(slot);
  // A slot goes before a bone of the same name, and `BoneIndex` throws when it is neither.
  for (const int bone : index == Figure::kNone ? std::vector{BoneIndex(slot)} : figure->slots[index].bones) {
    if (bone != Figure::kNone) tints[bone] = tint;
  }
}

void Rig::SetToSetupPose() {
  forcedAttachments.clear();
  tints.assign(GetFigure().bones.size(), kWhite);
  mixLeft = 0;
  poseIsStale = true;
}

const Pose& Rig::CurrentPose() const {
  if (!poseIsStale) return pose;
  pose.Rest(GetFigure());
  for (const auto& [number, track] : tracks) {
    if (!track.empty()) pose.Apply(*track.front().animation, *track.front().playback);
  }
  if (mixLeft > 0) pose.Blend(mixFrom, glm::smoothstep(0.0f, mixLength, mixLeft));
  for (const auto& [slot, bone] : forcedAttachments) pose.attachments[slot] = bone;
  pose.Place(*figure);
  poseIsStale = false;
  return pose;
}

Vec2 Rig::BonePosition(std::string_view name) const {
  const Pose& now = CurrentPose();
  int bone = Figure::kNone;
  if (const int slot = figure->FindSlot(name); slot != Figure::kNone) {
    bone = now.attachments[slot];
    for (const int member : figure->slots[slot].bones) bone = bone == Figure::kNone ? member : bone;
  }
  if (bone == Figure::kNone) bone = BoneIndex(name);
  return node->LocalToWorld(now.placements[bone](figure->bones[bone].pivot) * node->artScale);
}

/// Calls `visit(bone, placement, tint)` for each bone whose picture shows, back to front.
template <class Visit>
void Rig::ForEachPicture(Visit visit) const {
  if (!figure) return;
  const Pose& now = CurrentPose();
  const std::vector<Figure::Bone>& bones = figure->bones;
  for (int i = 0; i < std::ssize(bones); ++i) {
    const Pose::Placement& placement = now.placements[i];
    if (!placement.visible || placement.alpha <= 0) continue;
    // A skin changes the picture but not the place. With 4 mapped to 9, picture 9 is drawn when
    // 4's turn comes, with the placement and tint of 4; mapped to `kNone`, nothing is drawn.
    const auto change = skin->find(i);
    const int drawn = change == skin->end() ? i : change->second;
    if (drawn == Figure::kNone) continue;
    if (bones[drawn].picture) visit(bones[drawn], placement, tints[i]);
    // A stand-in brings the groups inside it, which follow it in the drawing.
    for (int inner = drawn + 1; drawn != i && inner < std::ssize(bones) && bones[inner].group >= drawn; ++inner) {
      if (bones[inner].picture && now.joints[inner].shown) visit(bones[inner], placement, tints[i]);
    }
  }
}

bool Rig::IsShown(std::string_view group) const {
  const int index = BoneIndex(group);
  const Figure::Bone& wanted = figure->bones[index];
  // A bone without a picture counts by its visibility alone. One with a picture must really be
  // drawn, so it is not shown while a skin replaces it, and is shown when it stands in for
  // another.
  bool isShown = !wanted.picture && CurrentPose().placements[index].visible;
  ForEachPicture([&](const Figure::Bone& bone, const Pose::Placement&, Color) { isShown |= &bone == &wanted; });
  return isShown;
}

Box Rig::LocalBounds() const {
  std::optional<Box> all;
  ForEachPicture([&](const Figure::Bone& bone, const Pose::Placement& place, Color) {
    const Vec2 half = bone.box.Size() * 0.5f;
    // Half the size of the upright box around the turned one. A box of 4 by 2 turned by 90 degrees
    // has half sizes 2 and 1 and columns (0, 1) and (-1, 0), which gives (1, 2): a box of 2 by 4.
    const Vec2 reach = glm::abs(place.turn[0]) * half.x + glm::abs(place.turn[1]) * half.y;
    const Box box = Box::Around(place(bone.box.Centre()) * node->artScale, 2 * node->artScale * reach);
    all = all ? Box{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
  });
  return all.value_or(Box());
}

void Rig::Draw(Painter& painter) {
  ForEachPicture([&](const Figure::Bone& bone, const Pose::Placement& place, Color tint) {
    tint.a *= place.alpha;
    const Box& uv = bone.picture->uv;
    const auto corner = [&](bool right, bool top) {
      const glm::bvec2 far{right, top};
      return Painter::Corner{place(glm::mix(bone.box.min, bone.box.max, far)) * node->artScale,
                             glm::mix(uv.min, uv.max, far), tint};
    };
    // The corners go counter-clockwise from the bottom left, with y up.
    painter.Quad(bone.picture->texture,
                 {corner(false, false), corner(true, false), corner(true, true), corner(false, true)});
  });
}

}  // namespace engine
