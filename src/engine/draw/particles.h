#pragma once

#include "engine/base/random.h"
#include "engine/draw/renderer.h"

namespace engine {

/// Sparks, dust, smoke and rain. Lengths are local units and times seconds. A `Spread` is written `[least, most]`, or
/// as one number; each particle draws its own value from it.
class Particles : public Renderer {
 public:
  using Spread = Vec2;

  static void Describe(Type<Particles>& type);

  /// Lets go the `burst`, then `rate` particles a second for `duration`.
  void Play();
  /// Lets go no more; those in the air live out their time.
  void Stop() { emitting = false; }
  void Emit(int count);
  void Clear() { particles.clear(); }

  bool IsEmitting() const { return emitting; }
  size_t Count() const { return particles.size(); }
  float LongestLife() const { return life.y; }

  Box LocalBounds() const override;
  void Draw(Painter& painter) override;

  /// Each particle takes one of each. With no sprite it is a soft dot.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;

  float rate = 0;
  int burst = 0;
  /// 0 is without end.
  float duration = 0;
  bool playOnEnable = true;
  /// Starts as if it had been running for a long time.
  bool prewarm = false;
  /// Particles stay behind when the object moves.
  bool trail = false;

  /// The size of the rectangle in which they start.
  Vec2 area{0};
  Spread life{1};
  Spread speed{1};
  /// Degrees anticlockwise from the right.
  Spread direction{0, 360};
  Vec2 gravity{0};
  /// How quickly speed is lost: to about a third in 1 / `drag` seconds.
  float drag = 0;

  /// The width at the start, and what it is multiplied by in the end.
  Spread size{0.3f};
  float grow = 1;
  /// Degrees at the start, and degrees a second.
  Spread angle{0};
  Spread spin{0};
  /// The shares of its life in which a particle appears and disappears.
  float fadeIn = 0.1f;
  float fadeOut = 0.5f;

 private:
  struct Particle {
    Vec2 origin;  ///< Where in the world the object was when this was let go.
    Vec2 position;
    Vec2 velocity;
    float age, life, size, angle, spin;
    size_t sprite;
    Color color;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  Routine Run();
  void Advance(float seconds);
  float Pick(Spread spread) { return dice.Range(spread.x, spread.y); }
  size_t PickIndex(size_t count) { return dice.Range(0, static_cast<int>(count)); }
  Vec2 PlaceOf(const Particle& particle) const;

  std::vector<Particle> particles;
  Dice dice{1};
  bool emitting = false;
  float elapsed = 0;
  float owed = 0;  ///< The fraction of a particle that `rate` has not let go yet.
};

}  // namespace engine
