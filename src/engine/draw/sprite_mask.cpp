/*
 * Binds a mask's shape and range to data and works out the box that it covers.
 */
#include "engine/draw/sprite_mask.h"

namespace engine {

void MaskRange::Describe(Type<MaskRange>& type) {
  type.Field("layer", &MaskRange::layer).Field("back", &MaskRange::back).Field("front", &MaskRange::front);
}

void SpriteMask::Describe(Type<SpriteMask>& type) {
  type.Field("sprite", &SpriteMask::sprite).Shorthand("sprite").Field("range", &SpriteMask::range);
  // Not stored in the mask: it becomes the node's `box`, centred on the origin, which
  // `LocalBounds` falls back on without a sprite.
  type.Custom("size", [](SpriteMask& mask, Loader& loader, const Data& data) {
    Vec2 size;
    Read(loader, data, size);
    mask.node->box = Box::Around({0, 0}, size);
  });
}
REGISTER_COMPONENT(SpriteMask);

Box SpriteMask::LocalBounds() const {
  return sprite ? Box{sprite->box.min * node->artScale, sprite->box.max * node->artScale} : node->box;
}

}  // namespace engine
