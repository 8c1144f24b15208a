#pragma once

#include "engine/text/label.h"

namespace engine {

enum class Dimension { Height, Width };
ENUM_NAMES(Dimension, Height, Width)

/// Keeps an object's `Rect` as high as its `Label` needs at the width it has, or (`FitText: Width`) as wide as one
/// line.
class FitText : public Behaviour {
 public:
  static void Describe(Type<FitText>& type);

  /// Happens by itself at the end of each frame, and before a layout places the object.
  void Fit();

 private:
  void OnEnabled() override { Fit(); }
  void OnFrameEnd() override { Fit(); }

  Dimension dimension = Dimension::Height;
  // What it was last fitted to.
  std::string text;
  TextStyle style;
  Vec2 size{-1};
};

}  // namespace engine
