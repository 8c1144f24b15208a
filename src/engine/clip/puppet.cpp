/*
 * Reads the tracks that one object has in a clip and applies them at a given time. The first pose
 * records the object's resting position, group and renderers, and later poses of any clip reuse
 * them. Properties without a track are left alone.
 */
#include "engine/clip/puppet.h"

#include "engine/base/error.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

void ShowPicture(const Node& node, const Sprite& sprite) {
  if (const auto renderer = node.Get<SpriteRenderer>()) {
    renderer->sprite = sprite;
  } else if (const auto image = node.Get<Image>()) {
    image->sprite = sprite;
  } else {
    throw Error(node.Path() + " has no picture for a clip to change");
  }
}

}  // namespace

PuppetTracks PuppetTracks::From(Loader& loader, const Data& data) {
  data.AllowOnly({"ease", "at", "move", "scale", "angle", "alpha", "color", "active", "picture"});
  Ease ease = Ease::InOutSine;
  // Read ahead of the tracks, as it is the default for each; a track's own `ease` overrides it.
  if (const Data* written = data.Find("ease")) Read(loader, *written, ease);
  const auto read = [&]<class T>(std::string_view name, Keys<T>& keys) {
    if (const Data* written = data.Find(name)) keys = Keys<T>::From(loader, *written, ease);
  };
  PuppetTracks tracks;
  read("at", tracks.at);
  read("move", tracks.move);
  read("scale", tracks.scale);
  read("angle", tracks.angle);
  read("alpha", tracks.alpha);
  read("color", tracks.color);
  read("active", tracks.active);
  read("picture", tracks.picture);
  return tracks;
}

float PuppetTracks::End() const {
  return std::max(
      {at.End(), move.End(), scale.End(), angle.End(), alpha.End(), color.End(), active.End(), picture.End()});
}

// Runs once, so `home` stays the position before the first pose, and renderers added later are not
// picked up.
void Puppet::Survey() {
  home = Vec2(node->LocalPosition());
  group = node->Get<Group>();
  renderers = node->GetAllInChildren<Renderer>();
}

void Puppet::Pose(const PuppetTracks& tracks, float time) {
  if (!node) return;
  if (!home) Survey();
  if (!tracks.at.IsEmpty() || !tracks.move.IsEmpty()) {
    // `at` replaces the resting position and `move` adds to it: from home (2, 0), a move of (1, 0)
    // gives (3, 0), however often it is posed.
    const Vec2 base = tracks.at.IsEmpty() ? *home : tracks.at.At(time);
    node->SetLocalPosition(tracks.move.IsEmpty() ? base : base + tracks.move.At(time));
  }
  if (!tracks.scale.IsEmpty()) node->SetLocalScale(tracks.scale.At(time));
  if (!tracks.angle.IsEmpty()) node->SetLocalAngle(tracks.angle.At(time));

  const bool fades = !tracks.alpha.IsEmpty();
  const float alpha = fades ? glm::clamp(tracks.alpha.At(time), 0.0f, 1.0f) : 1;
  if (fades && group) group->alpha = alpha;
  for (const Ref<Renderer>& renderer : renderers) {
    // Colour goes before alpha, because it carries an alpha of its own that would overwrite the
    // fade.
    if (renderer && !tracks.color.IsEmpty()) renderer->color = tracks.color.At(time);
    if (renderer && fades && !group) renderer->SetAlpha(alpha);
  }

  // Pictures and activity change in steps: with keys at 1 and 2, time 1.5 shows the first, and
  // time 0.5 changes nothing.
  if (const auto* key = tracks.picture.Reached(time)) ShowPicture(*node, key->value);
  if (const auto* key = tracks.active.Reached(time)) node->SetActive(key->value);
}

}  // namespace engine
