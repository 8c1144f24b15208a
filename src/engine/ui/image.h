#pragma once

#include "engine/draw/renderer.h"

namespace engine {

/// The part of an image that its `fillAmount` leaves: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };
ENUM_NAMES(FillMethod, None, Horizontal, Vertical, Radial)

/// Fills its object's box with a picture, or without one with its colour. A picture with borders stretches in nine
/// slices. `Image: kit#coin`, `Image: {color: "#000000a0"}`.
class Image : public Renderer {
 public:
  static void Describe(Type<Image>& type);

  /// The picture's own size in local units; zero without one.
  Vec2 NativeSize() const;
  void SetNativeSize();

  Box LocalBounds() const override;
  void Draw(Painter& painter) override;

  Sprite sprite;
  /// The whole picture, unstretched, as large as fits.
  bool keepAspect = false;
  /// Whether a press stops here, or goes through to what lies behind.
  bool takesPointer = true;

  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  /// From the right, from the top, or anticlockwise.
  bool fillReversed = false;

  /// Laid over `color` by a `Button`, so that scripts keep `color` to themselves.
  Color shade;

 private:
  void DrawPatch(Painter& painter, const Box& box, const Box& uv, const Box& shown) const;
  void DrawSector(Painter& painter, const Box& box, const Box& uv) const;
};

}  // namespace engine
