#pragma once

#include "engine/draw/renderer.h"
#include "engine/tween/path.h"
#include "engine/tween/tweens.h"

// Makes tweens. See `Tween` for what can be done with one.

namespace engine {

/// How a rotation reads its angle: as the nearest of its like, as it stands (720 is two turns from 0), or as an amount
/// to add to the present one.
enum class Turn { Shortest, Beyond360, Add };
ENUM_NAMES(Turn, Shortest, Beyond360, Add)

/// A position or scale to go to. Given as a `Vec2`, or for a scale as one number, it leaves z alone.
struct Aim {
  Aim(Vec3 value) : value(value), hasZ(true) {}
  Aim(Vec2 value) : value(value, 0) {}
  Aim(float x, float y) : value(x, y, 0) {}
  Aim(float x, float y, float z) : Aim(Vec3(x, y, z)) {}
  Aim(float both) : value(both, both, 0) {}

  Vec3 value;
  bool hasZ = false;
};

namespace tween {

/// Any property of `target`: from what `get()` gives at the start, through `set(value)`.
template <class T, class Get, class Set>
TweenOf<T> To(Owner target, Get get, Set set, T to, float seconds) {
  const auto from = std::make_shared<std::optional<T>>();
  const auto begin = [=] { *from = from->has_value() ? **from : T(get()); };
  const auto apply = [=](float t) { set(t == 1 ? to : Lerp(**from, to, t)); };
  return {Tweens::Start(target, seconds, begin, apply), [=](T value) { set(from->emplace(value)); }};
}

/// A free value. The owner is the target, so `set` may capture it.
template <class T, class Set>
Tween Value(Owner owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
  static_assert(!std::is_integral_v<T>, "Write the start as a float");
  return Tweens::Start(owner, seconds, {}, [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
}

/// Does nothing for that long: `tween::Wait(this, 2).OnComplete(this, &Chest::Close)`.
Tween Wait(Owner owner, float seconds);
Tween Sequence(Owner owner);

TweenOf<Aim> Move(Ref<Node> node, Aim to, float seconds);
TweenOf<float> MoveX(Ref<Node> node, float to, float seconds);
TweenOf<float> MoveY(Ref<Node> node, float to, float seconds);
TweenOf<float> MoveZ(Ref<Node> node, float to, float seconds);
TweenOf<Aim> LocalMove(Ref<Node> node, Aim to, float seconds);
TweenOf<float> LocalMoveX(Ref<Node> node, float to, float seconds);
TweenOf<float> LocalMoveY(Ref<Node> node, float to, float seconds);
TweenOf<float> LocalMoveZ(Ref<Node> node, float to, float seconds);

TweenOf<Aim> Scale(Ref<Node> node, Aim to, float seconds);
TweenOf<float> ScaleX(Ref<Node> node, float to, float seconds);
TweenOf<float> ScaleY(Ref<Node> node, float to, float seconds);

TweenOf<Vec3> Rotate(Ref<Node> node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
TweenOf<Vec3> LocalRotate(Ref<Node> node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
TweenOf<float> RotateZ(Ref<Node> node, float to, float seconds, Turn turn = Turn::Shortest);
TweenOf<float> LocalRotateZ(Ref<Node> node, float to, float seconds, Turn turn = Turn::Shortest);

/// These have the renderer as their target.
TweenOf<float> Fade(Ref<Renderer> renderer, float to, float seconds);
TweenOf<Color> Tint(Ref<Renderer> renderer, Color to, float seconds);
TweenOf<float> MaterialValue(Ref<Renderer> renderer, std::string property, float to, float seconds);

/// Hops there in `jumps` arcs of that height.
Tween Jump(Ref<Node> node, Aim to, float height, int jumps, float seconds);
Tween LocalJump(Ref<Node> node, Aim to, float height, int jumps, float seconds);

/// Swings out by `punch` and dies down to where it was, `vibrato` swings a second. `elasticity`, 0 to 1, is how far it
/// swings the other way.
Tween PunchPosition(Ref<Node> node, Aim punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Node> node, Aim punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// From where it is through the points, at an even speed.
Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);
Tween LocalPath(Ref<Node> node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);

/// Every tween of that target. An object and each of its components are different targets.
void Kill(Owner target);
void Complete(Owner target);
bool IsTweening(Owner target);

}  // namespace tween
}  // namespace engine
