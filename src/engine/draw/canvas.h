#pragma once

#include "engine/binding/type.h"

namespace engine {

/// The root of a piece of interface. It keeps its object's place, scale and `box` such that the box fills the view of
/// the interface camera: 2160 units high, and 1080 wide or more. A canvas inside another only changes the order.
class Canvas : public Behaviour {
 public:
  static constexpr float kHeight = 2160;

  static void Describe(Type<Canvas>& type);
  DrawRole GetDrawRole() const final { return DrawRole::Canvas; }

  /// The size of every outermost canvas, in its own units.
  static Vec2 Size();
  /// The order of the nearest enabled canvas at or above an object; nothing for an object of the world.
  static std::optional<int> OrderOf(const Node& node);

  /// Happens by itself when loaded, when enabled, and at the start and the end of each frame.
  void Fit();

  void OnFrame() override { Fit(); }
  void OnFrameEnd() override { Fit(); }

  /// Higher is in front; among equals, tree order decides.
  int order = 0;

 private:
  void OnEnabled() override { Fit(); }
};

/// Draws what is on and under its object over the pieces of interface of its order and below, though it stays in the
/// world and is seen by its camera: for what a finger carries across the bars. Among themselves such drawings keep
/// their layers and orders. Inside a canvas it changes nothing, and presses do not see it.
class OverInterface : public Component {
 public:
  static void Describe(Type<OverInterface>& type);
  DrawRole GetDrawRole() const final { return DrawRole::OverInterface; }

  int order = 0;
};

/// Cuts off whatever is drawn on and under its object at the upright rectangle around the object's `box`.
class Clip : public Component {
 public:
  static void Describe(Type<Clip>& type);
  DrawRole GetDrawRole() const final { return DrawRole::Clip; }

  /// Whether a clip at or above the object cuts off that point of the world.
  static bool Hides(const Node& node, Vec2 worldPoint);
};

/// Fades or switches off everything on and under its object. Groups inside each other multiply.
class Group : public Component {
 public:
  static void Describe(Type<Group>& type);
  DrawRole GetDrawRole() const final { return DrawRole::Group; }

  /// Whether all the enabled groups at or above the object say so.
  static bool IsInteractable(const Node& node);
  static bool BlocksPointer(const Node& node);

  float alpha = 1;
  /// When false, controls still take the press but do not answer it.
  bool interactable = true;
  /// When false, presses pass through.
  bool blocksPointer = true;
};

}  // namespace engine
