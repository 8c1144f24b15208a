/*
 * Sizes a map's picture to the height left free by the two panels and places it at its anchor;
 * `init` has to run before `resize`, which uses what it fetched.
 */
#include "game/menus/map/map_resizer.h"

namespace game {
namespace {

/// The picture runs on under the rest of the bottom panel.
constexpr float kSolidShareOfBottomPanel = 0.77f;

}  // namespace

void MapResizer::Describe(Type<MapResizer>& type) {
  type.Needs<Rect>().Needs<Image>().Required("canvasTr", &MapResizer::canvasTr);
  type.Field("bottomVisibleH", &MapResizer::bottomVisibleH);
}
REGISTER_COMPONENT(MapResizer);

void MapResizer::init() {
  tr = node->Get<Rect>();
  image = node->Get<Image>();
}

void MapResizer::resize(Ref<Rect> bottomPanel, Ref<Rect> topPanel) {
  // With a canvas of 1000, a top panel of 100 and a bottom one of 200, 746 is left; a picture
  // twice as wide as it is high then becomes 1492 wide.
  const float height = canvasTr->Height() - topPanel->Height() - kSolidShareOfBottomPanel * bottomPanel->Height();
  const Vec2 picture = image->NativeSize();
  tr->SetSize({picture.x / picture.y * height, height});
  tr->SetAnchoredPosition({0, 0});
}

}  // namespace game
