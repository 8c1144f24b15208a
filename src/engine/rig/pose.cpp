/*
 * Works out how a figure stands by layering changes over its rest state. `Rest` fills one joint
 * per bone and one attachment per slot, `Apply` overwrites what an animation has keys for, and
 * `Blend` pulls the joints back towards an earlier set. `Place` turns joints and attachments into
 * placements, so a change to either shows there only after another `Place`.
 */
#include "engine/rig/pose.h"

namespace engine {

void Pose::Rest(const Figure& figure) {
  joints.clear();
  for (const Figure::Bone& bone : figure.bones) joints.push_back({.shown = bone.shown});
  attachments.clear();
  for (const Figure::Slot& slot : figure.slots) attachments.push_back(slot.bones.front());
}

void Pose::Apply(const Figure::Animation& animation, const Playback& playback) {
  for (const Figure::BoneTrack& track : animation.bones) {
    const float time = playback.Position(track.period);
    Joint& joint = joints[track.bone];
    if (!track.move.IsEmpty()) joint.move = track.move.At(time);
    if (!track.scale.IsEmpty()) joint.scale = track.scale.At(time);
    if (!track.rotate.IsEmpty()) joint.rotate = track.rotate.At(time);
    if (!track.alpha.IsEmpty()) joint.alpha = glm::clamp(track.alpha.At(time), 0.0f, 1.0f);
    if (const auto* key = track.show.Reached(time)) joint.shown = key->value;
  }
  for (const Figure::SlotTrack& track : animation.slots) {
    if (const auto* key = track.show.Reached(playback.Position(track.period))) attachments[track.slot] = key->value;
  }
}

// `other` needs a joint for each of ours, in the same order. `shown` and the attachments are not
// mixed, so pictures switch at once while the motion eases.
void Pose::Blend(const std::vector<Joint>& other, float share) {
  for (size_t i = 0; i < joints.size(); ++i) {
    Joint& joint = joints[i];
    joint.move = Lerp(joint.move, other[i].move, share);
    joint.scale = Lerp(joint.scale, other[i].scale, share);
    joint.rotate += ShortestTurn(joint.rotate, other[i].rotate) * share;
    joint.alpha = Lerp(joint.alpha, other[i].alpha, share);
  }
}

void Pose::Place(const Figure& figure) {
  for (size_t slot = 0; slot < attachments.size(); ++slot) {
    for (const int bone : figure.slots[slot].bones) {
      if (bone != Figure::kNone) joints[bone].shown = bone == attachments[slot];
    }
  }
  placements.resize(joints.size());
  for (const int i : figure.parentsFirst) {
    const Figure::Bone& bone = figure.bones[i];
    const Joint& joint = joints[i];
    const Placement above = bone.parent == Figure::kNone ? Placement() : placements[bone.parent];
    const Vec2 along{std::cos(glm::radians(joint.rotate)), std::sin(glm::radians(joint.rotate))};
    const glm::mat2 turn = above.turn * glm::mat2(along * joint.scale.x, Vec2(-along.y, along.x) * joint.scale.y);
    // The shift is solved so that the pivot lands on `above(pivot + move)`; the bone then turns
    // and scales around its pivot, not around the origin.
    placements[i] = {turn, above(bone.pivot + joint.move) - turn * bone.pivot, above.alpha * joint.alpha};
  }
  // A pass of its own in index order, since a group need not be the parent; it relies on a group
  // having a lower index than its members.
  for (size_t i = 0; i < joints.size(); ++i) {
    const int group = figure.bones[i].group;
    placements[i].visible = joints[i].shown && (group == Figure::kNone || placements[group].visible);
  }
}

}  // namespace engine
