#pragma once

#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace engine {

class Data;
class Loader;

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
ENUM_NAMES(Ease, Linear,
  InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce)
// clang-format on

/// How far the Back easings swing out: by a tenth.
inline constexpr float kOvershoot = 1.70158f;

/// From 0 at `t` = 0 to 1 at `t` = 1; `t` is clamped.
float Evaluate(Ease ease, float t, float overshoot = kOvershoot);

/// A smooth curve through keys of (time, value), level outside them; two keys make a straight line, and none the line
/// from (0, 0) to (1, 1). As a field: `{0: 0, 0.7: 1.2, 1: 1}`, or the name of an easing.
struct Curve {
  float Evaluate(float time) const;

  std::vector<Vec2> keys;
};
void Read(Loader& loader, const Data& data, Curve& value);

}  // namespace engine
