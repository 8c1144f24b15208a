#include "game/widgets/min_max_size.h"

namespace game {

void MinMaxSizeForRectTr::Describe(Type<MinMaxSizeForRectTr>& type) {
  using Clamp = MinMaxSizeForRectTr;
  type.Needs<Rect>().Field("canvas", &Clamp::canvas);
  type.Required("maxWidth", &Clamp::maxWidth).Required("minWidth", &Clamp::minWidth);
  type.AfterLoad([](Clamp& clamp) {
    Require(clamp.minWidth <= clamp.maxWidth, "minWidth is above maxWidth");
    clamp.tr = clamp.node->Get<Rect>();
  });
}
REGISTER_COMPONENT(MinMaxSizeForRectTr);

void MinMaxSizeForRectTr::Recalculate() {
  UpdateSize();
  curWidth = tr->Width();
  Log::Info("DD__ curWidth: {}", curWidth);
  Log::Info("DD__ delta: {}", tr->SizeOffset().x);
}

void MinMaxSizeForRectTr::UpdateSize() {
  curWidth = tr->Width();
  canvasWidth = CanvasWidth();
  if (canvasWidth > maxWidth || canvasWidth < minWidth)
    return tr->SetWidth(std::clamp(canvasWidth, minWidth, maxWidth));

  const Box anchors = tr->Anchors();
  tr->SetAnchors({{0, anchors.min.y}, {1, anchors.max.y}});
  tr->SetSizeOffset({0, tr->SizeOffset().y});
  tr->SetAnchoredX(0);
}

// A panel that is held at a limit may not stretch, so its own width does not tell when the canvas has come back.
void MinMaxSizeForRectTr::OnFrame() {
  if (std::abs(curWidth - tr->Width()) > 1 || canvasWidth != CanvasWidth()) UpdateSize();
}

}  // namespace game
