/*
 * Builds tweens for a node's position, scale and angles, and for a renderer's colour and material
 * values. For a node, a Property says what to read and write and on which axes, and a shape turns
 * the start value and the progress into the value to set. The start is read in the begin step and
 * shared with the apply step, so begin must come first. Renderer tweens follow the same pattern
 * through To, while a path builds its whole line in the begin step.
 */
#include "engine/tween/tween.h"

#include <numbers>

namespace engine::tween {
namespace {

/// One of an object's vectors, or some of its axes.
struct Property {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
  Ref<Node> node;
  // All axes count unless For or Axis narrows them.
  glm::bvec3 axes{true};

  Vec3 Get() const { return (*node.*get)(); }
  // Axes outside the mask are written back as they stand at this moment, not as they were at the
  // start. So a MoveX and a MoveY can run on one node together without undoing each other.
  void Set(Vec3 value) const { (*node.*set)(glm::mix(Get(), value, axes)); }

  // An aim without z holds 0 there, which must not reach the node.
  Property For(const Aim& aim) const { return {get, set, node, {true, true, aim.hasZ}}; }
  Property Axis(int axis) const { return {get, set, node, {axis == 0, axis == 1, axis == 2}}; }
};

Property Position(Ref<Node> node) { return {&Node::Position, &Node::SetPosition, node}; }
Property LocalPosition(Ref<Node> node) { return {&Node::LocalPosition, &Node::SetLocalPosition, node}; }
Property LocalScale(Ref<Node> node) { return {&Node::LocalScale, &Node::SetLocalScale, node}; }
Property Angles(Ref<Node> node) { return {&Node::Angles, &Node::SetAngles, node}; }
Property LocalAngles(Ref<Node> node) { return {&Node::LocalAngles, &Node::SetLocalAngles, node}; }

Vec3 AsVector(Vec3 value) { return value; }
// One number fills all three axes, and the mask of the property lets through only the one that is
// meant.
Vec3 AsVector(float value) { return Vec3(value); }
Vec3 AsVector(const Aim& aim) { return aim.value; }

/// `shape(start, progress)` gives the value. `T` is what `From` takes.
template <class T = Vec3, class Shape>
TweenOf<T> Drive(Property property, float seconds, Shape shape) {
  Require(property.node.GetLife().IsSet(), "A tween needs an object");
  // Shared, because the functions below are separate copies that must all see the same start
  // value.
  const auto from = std::make_shared<std::optional<Vec3>>();
  // A start that is already stored wins over the present value, whether it came from the function
  // below or from an earlier begin.
  const auto begin = [=] { *from = from->value_or(property.Get()); };
  const auto apply = [=](float t) { property.Set(shape(**from, t)); };
  // The second function stores a start given by the caller and also sets it at once, without
  // waiting for the tween to begin.
  return {Tweens::Start(property.node, seconds, begin, apply),
          [=](T value) { property.Set(from->emplace(AsVector(value))); }};
}

template <class T>
TweenOf<T> Straight(Property property, T to, float seconds) {
  // The end is given as `to` itself, so that rounding in Lerp cannot leave the value slightly off.
  return Drive<T>(property, seconds,
                  [to = AsVector(to)](Vec3 from, float t) { return t == 1 ? to : Lerp(from, to, t); });
}

template <class T>
TweenOf<T> Turning(Property property, T to, float seconds, Turn turn) {
  return Drive<T>(property, seconds, [to = AsVector(to), turn](Vec3 from, float t) {
    if (turn == Turn::Add) return from + to * t;
    if (turn == Turn::Beyond360) return Lerp(from, to, t);
    // Counts back from the target, so the tween ends exactly on `to`. From 350 to 10 the shortest
    // turn is 20, and the angle runs from -10, which looks the same as 350, up to 10.
    return to - Vec3(ShortestTurn(from.x, to.x), ShortestTurn(from.y, to.y), ShortestTurn(from.z, to.z)) * (1 - t);
  });
}

// Adds arcs to a straight line towards the target. Linear easing makes the hops equally long.
Tween Hopping(Property property, Aim to, float height, int jumps, float seconds) {
  return Drive(property.For(to), seconds,
               [=](Vec3 from, float t) {
                 // How far the present hop has come, from 0 to 1. With 2 jumps of height 3, t =
                 // 0.25 gives 0.5, the top of the first arc, 3 above the line. At t = 1 it is 0
                 // again, so the node lands on the target. Fewer than one jump counts as one.
                 const float hop = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
                 return Lerp(from, to.value, t) + Vec3(0, 4 * height * hop * (1 - hop), 0);
               })
      .Ease(Ease::Linear);
}

Tween Punching(Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // A swing is half a sine wave, to one side. A vibrato of 10 over 0.5 seconds gives 5 - 1 = 4
  // swings. The first peaks at t = 0.125, up to which the fading factor below is held at 1; from
  // there it falls evenly to 0 at the end. The number is whole and at least 1, which also keeps
  // the divisions valid.
  const float swings = std::max(1.0f, std::floor(static_cast<float>(vibrato) * seconds) - 1);
  return Drive(property, seconds,
               [=](Vec3 from, float t) {
                 // The first swing reaches the whole punch.
                 const float swing =
                     std::sin(t * swings * std::numbers::pi_v<float>) * std::min(1.0f, (1 - t) / (1 - 0.5f / swings));
                 // Every second swing is negative and is scaled by `elasticity`; with 0 the value
                 // only moves towards the punch and back.
                 return from + punch * (swing < 0 ? swing * elasticity : swing);
               })
      .Ease(Ease::Linear);
}

Tween Following(Property property, std::vector<Vec3> points, float seconds, PathType type) {
  // Empty until the begin step fills it, because the path starts from where the node is then, not
  // from where it was when the tween was made. Polyline::At needs at least one corner, so apply
  // cannot come before that.
  const auto line = std::make_shared<Polyline>();
  return Tweens::Start(
      property.node, seconds, [=] { *line = Polyline(property.Get(), points, type); },
      [=](float t) { property.Set(line->At(t)); });
}

}  // namespace

// A wait shows nothing by itself. A sequence moves what it holds.
Tween Wait(Owner owner, float seconds) { return Tweens::Start(owner, seconds, {}, {}).MovesByItself(); }
Tween Sequence(Owner owner) { return Tweens::Start(owner, 0, {}, {}).Ease(Ease::Linear); }

// The mask comes from `to` alone: a start given later as a Vec3 still leaves z untouched if `to`
// had none.
TweenOf<Aim> Move(Ref<Node> node, Aim to, float seconds) { return Straight(Position(node).For(to), to, seconds); }
TweenOf<float> MoveX(Ref<Node> node, float to, float seconds) { return Straight(Position(node).Axis(0), to, seconds); }
TweenOf<float> MoveY(Ref<Node> node, float to, float seconds) { return Straight(Position(node).Axis(1), to, seconds); }
TweenOf<float> MoveZ(Ref<Node> node, float to, float seconds) { return Straight(Position(node).Axis(2), to, seconds); }

TweenOf<Aim> LocalMove(Ref<Node> node, Aim to, float seconds) {
  return Straight(LocalPosition(node).For(to), to, seconds);
}
TweenOf<float> LocalMoveX(Ref<Node> node, float to, float seconds) {
  return Straight(LocalPosition(node).Axis(0), to, seconds);
}
TweenOf<float> LocalMoveY(Ref<Node> node, float to, float seconds) {
  return Straight(LocalPosition(node).Axis(1), to, seconds);
}
TweenOf<float> LocalMoveZ(Ref<Node> node, float to, float seconds) {
  return Straight(LocalPosition(node).Axis(2), to, seconds);
}

TweenOf<Aim> Scale(Ref<Node> node, Aim to, float seconds) { return Straight(LocalScale(node).For(to), to, seconds); }
TweenOf<float> ScaleX(Ref<Node> node, float to, float seconds) {
  return Straight(LocalScale(node).Axis(0), to, seconds);
}
TweenOf<float> ScaleY(Ref<Node> node, float to, float seconds) {
  return Straight(LocalScale(node).Axis(1), to, seconds);
}

TweenOf<Vec3> Rotate(Ref<Node> node, Vec3 to, float seconds, Turn turn) {
  return Turning(Angles(node), to, seconds, turn);
}
TweenOf<Vec3> LocalRotate(Ref<Node> node, Vec3 to, float seconds, Turn turn) {
  return Turning(LocalAngles(node), to, seconds, turn);
}
TweenOf<float> RotateZ(Ref<Node> node, float to, float seconds, Turn turn) {
  return Turning(Angles(node).Axis(2), to, seconds, turn);
}
TweenOf<float> LocalRotateZ(Ref<Node> node, float to, float seconds, Turn turn) {
  return Turning(LocalAngles(node).Axis(2), to, seconds, turn);
}

TweenOf<float> Fade(Ref<Renderer> renderer, float to, float seconds) {
  return To(*renderer, [=] { return renderer->color.a; }, [=](float alpha) { renderer->SetAlpha(alpha); }, to, seconds);
}

// Sets the whole colour, alpha included, so with a Fade on the same renderer the one applied last
// decides the alpha.
TweenOf<Color> Tint(Ref<Renderer> renderer, Color to, float seconds) {
  return To(*renderer, [=] { return renderer->color; }, [=](Color color) { renderer->color = color; }, to, seconds);
}

// Both functions keep their own copy of the property name, so the caller's string need not outlive
// the call.
TweenOf<float> MaterialValue(Ref<Renderer> renderer, std::string property, float to, float seconds) {
  return To(
      *renderer, [=] { return renderer->material.GetFloat(property); },
      [=](float value) { renderer->material.SetFloat(property, value); }, to, seconds);
}

Tween Jump(Ref<Node> node, Aim to, float height, int jumps, float seconds) {
  return Hopping(Position(node), to, height, jumps, seconds);
}
Tween LocalJump(Ref<Node> node, Aim to, float height, int jumps, float seconds) {
  return Hopping(LocalPosition(node), to, height, jumps, seconds);
}

// The value read at the begin step is what the punch swings about and returns to. A punch that
// begins while another is still swinging takes the displaced value as its rest, and ends there.
// The same holds for scale and rotation.
Tween PunchPosition(Ref<Node> node, Aim punch, float seconds, int vibrato, float elasticity) {
  return Punching(LocalPosition(node).For(punch), punch.value, seconds, vibrato, elasticity);
}

Tween PunchScale(Ref<Node> node, Aim punch, float seconds, int vibrato, float elasticity) {
  return Punching(LocalScale(node).For(punch), punch.value, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punching(LocalAngles(node), punch, seconds, vibrato, elasticity);
}

Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds, PathType type) {
  return Following(Position(node), std::move(points), seconds, type);
}
Tween LocalPath(Ref<Node> node, std::vector<Vec3> points, float seconds, PathType type) {
  return Following(LocalPosition(node), std::move(points), seconds, type);
}

void Kill(Owner target) {
  for (const Tween& tween : Tweens::Of(target)) tween.Kill();
}

void Complete(Owner target) {
  for (const Tween& tween : Tweens::Of(target)) tween.Complete();
}

// A tween that is listed for the target but is not playing does not count.
bool IsTweening(Owner target) { return std::ranges::any_of(Tweens::Of(target), &Tween::IsPlaying); }

}  // namespace engine::tween
