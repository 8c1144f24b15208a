#pragma once

#include "engine/binding/type.h"

// Small endless movements that make a place look alive. Each adds to whatever else moves its object.

namespace engine {

class Renderer;

/// Swings to and fro by `amount`, once in `period` seconds.
class Ambient : public Behaviour {
 public:
  static void Describe(Type<Ambient>& type);
  void OnFrame() final;

  float amount;
  float period;
  /// Rounds ahead of the others. Unless given, it comes from the object's name, so that neighbours differ.
  std::optional<float> phase;

 protected:
  Ambient(float amount, float period) : amount(amount), period(period) {}

  /// From -1 to 1.
  virtual float Wave(float rounds) const;
  /// Takes the object from one deflection to the next.
  virtual void Deflect(float from, float to) = 0;

 private:
  void OnDisabled() override;

  double age = 0;
  float deflection = 0;
};

/// Degrees.
class Sway : public Ambient {
 public:
  Sway() : Ambient(3, 3) {}
  static void Describe(Type<Sway>& type) { type.Base<Ambient>().Shorthand("amount"); }

 private:
  void Deflect(float from, float to) override;
};

/// Local units along `direction`.
class Bob : public Ambient {
 public:
  Bob() : Ambient(0.1f, 2) {}
  static void Describe(Type<Bob>& type) {
    type.Base<Ambient>().Shorthand("amount").Field("direction", &Bob::direction);
  }

  Vec2 direction{0, 1};

 private:
  void Deflect(float from, float to) override;
};

/// A share of its size.
class Pulse : public Ambient {
 public:
  Pulse() : Ambient(0.05f, 1.5f) {}
  static void Describe(Type<Pulse>& type) { type.Base<Ambient>().Shorthand("amount"); }

 private:
  void Deflect(float from, float to) override;
};

/// Dims the object's picture unevenly, by up to that share.
class Flicker : public Ambient {
 public:
  Flicker() : Ambient(0.3f, 1) {}
  static void Describe(Type<Flicker>& type);

 private:
  float Wave(float rounds) const override;
  void Deflect(float from, float to) override;

  std::vector<Ref<Renderer>> renderers;
};

/// Turns at `speed` degrees a second.
class Spin : public Behaviour {
 public:
  static void Describe(Type<Spin>& type) { type.Field("speed", &Spin::speed).Shorthand("speed"); }
  void OnFrame() override;

  float speed = 90;
};

/// Moves `by` so many local units, evenly over `period` seconds, and starts again where it began.
class Drift : public Behaviour {
 public:
  static void Describe(Type<Drift>& type);
  void OnFrame() override;

  Vec2 by{0};
  float period = 10;
  /// How far along it starts, from 0 to 1.
  float phase = 0;
  /// Fades in and out on the way, to hide the jump: steam, smoke, notes of music.
  bool fade = false;

 private:
  Vec2 moved{0};
  std::vector<Ref<Renderer>> renderers;
};

}  // namespace engine
