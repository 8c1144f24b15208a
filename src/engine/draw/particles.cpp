/*
 * Simulates and draws a set of short-lived particles. While enabled, a routine calls `Advance`
 * once a frame, which moves the particles, drops the expired ones and, while `emitting`, adds new
 * ones through `Emit`. `Play` starts the emission, and can run the same steps in advance so that
 * the effect looks already under way. Drawing changes nothing: it derives place, width and tint
 * from each particle's age.
 */
#include "engine/draw/particles.h"

#include "engine/time/time.h"
#include "engine/time/waits.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 2000;
constexpr float kPrewarmStep = 0.05f;

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// A length of 0 gives 1 at once and never divides, so a fade can be switched off. With a length of
// 0.25, a value of 0.1 gives 0.4.
float Ramp(float value, float length) { return value < length ? value / length : 1; }

// Four quads make an octagon, each spanning two eighths from the centre; `rim(8)` is back at
// `rim(0)`. The clear rim makes the dot fade outwards.
void DrawDot(Painter& painter, Vec2 centre, float radius, Color color) {
  const auto rim = [&](int eighth) {
    return Painter::Corner{centre + Heading(45.0f * eighth) * radius, {}, color.WithAlpha(0)};
  };
  for (int i = 0; i < 8; i += 2) painter.Quad(nullptr, {{{centre, {}, color}, rim(i), rim(i + 1), rim(i + 2)}});
}

// `right` and `up` are half the sides, with the height following the picture's shape: at width 4,
// a picture of 20 by 10 gets lengths 2 and 1, so it is drawn 4 by 2.
void DrawPicture(Painter& painter, const Picture& picture, Vec2 centre, float width, float degrees, Color color) {
  const Vec2 right = Heading(degrees) * width / 2.0f;
  const Vec2 up = Vec2(-right.y, right.x) * picture.box.Size().y / picture.box.Size().x;
  const Box& uv = picture.uv;
  painter.Quad(picture.texture, {{{centre - right - up, uv.min, color},
                                  {centre + right - up, {uv.max.x, uv.min.y}, color},
                                  {centre + right + up, uv.max, color},
                                  {centre - right + up, {uv.min.x, uv.max.y}, color}}});
}

}  // namespace

void Particles::Describe(Type<Particles>& type) {
  using P = Particles;
  type.Base<Renderer>().Field("sprites", &P::sprites).Field("colors", &P::colors);
  type.Field("rate", &P::rate).Field("burst", &P::burst).Field("duration", &P::duration);
  type.Field("playOnEnable", &P::playOnEnable).Field("prewarm", &P::prewarm).Field("trail", &P::trail);
  type.Field("area", &P::area).Field("life", &P::life).Field("speed", &P::speed).Field("direction", &P::direction);
  type.Field("gravity", &P::gravity).Field("drag", &P::drag).Field("size", &P::size).Field("grow", &P::grow);
  type.Field("angle", &P::angle).Field("spin", &P::spin).Field("fadeIn", &P::fadeIn).Field("fadeOut", &P::fadeOut);
  type.Handler("Play", &P::Play).Handler("Stop", &P::Stop).Handler("Emit", &P::Emit).Handler("Clear", &P::Clear);
  // `Draw` divides by a particle's life, so it may not be 0.
  type.Check(
      [](P& self) { Require(self.life.x > 0 && self.life.x <= self.life.y, "life must be above 0, least first"); });
}
REGISTER_COMPONENT(Particles);

void Particles::OnEnabled() {
  // Seeded before `Play`, whose particles already roll these dice. The path makes objects enabled
  // in the same frame differ from each other.
  dice = Dice(std::hash<std::string>()(node->Path()) + Time::Frame());
  if (playOnEnable) Play();
  StartRoutine(Run());
}

void Particles::OnDisabled() {
  StopAllRoutines();
  Stop();
  Clear();
}

Routine Particles::Run() {
  while (true) {
    co_await NextFrame(NextFrame::Quietly{});
    // Steam or a glow that never stops moves by itself; a burst was set going.
    if (!particles.empty() && !(emitting && duration == 0 && rate > 0)) {
      Time::Stir([&] { return node->Path() + "'s particles"; });
    }
    Advance(Time::Delta());
  }
}

// Particles that are still alive stay, so playing again adds to them.
void Particles::Play() {
  emitting = true;
  elapsed = owed = 0;
  // Room for about as many as can live at once: a burst of 10 and a rate of 20 with a longest life
  // of 2 reserve 52. A negative sum is raised to 0 first, as it could not be converted to
  // `size_t`.
  particles.reserve(std::min(kMostParticles, static_cast<size_t>(std::max(0.0f, burst + rate * LongestLife())) + 2));
  for (float time = 0; prewarm && time < LongestLife(); time += kPrewarmStep) Advance(kPrewarmStep);
  // Takes out the time that the steps above have added. The burst comes after them, so that it
  // starts at its full life.
  elapsed = 0;
  Emit(burst);
}

// Beyond the limit the remaining particles are dropped, not put off until there is room.
void Particles::Emit(int count) {
  for (; count > 0 && particles.size() < kMostParticles; --count) {
    Particle& particle = particles.emplace_back();
    particle.origin = Vec2(node->Position());
    particle.position = area * Vec2{dice.Range(-0.5f, 0.5f), dice.Range(-0.5f, 0.5f)};
    particle.velocity = Heading(Pick(direction));
    particle.velocity *= Pick(speed);
    particle.life = Pick(life);
    particle.size = Pick(size);
    particle.angle = Pick(angle);
    particle.spin = Pick(spin);
    particle.sprite = PickIndex(sprites.size());
    if (!colors.empty()) particle.color = colors[PickIndex(colors.size())];
  }
}

void Particles::Advance(float seconds) {
  // An exponential makes the drag independent of the frame rate: two half steps multiply to the
  // same factor as a whole one.
  const float keptSpeed = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Runs before the emission, so that expired particles make room under the limit.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!emitting) return;
  // The fraction is carried over, or a low rate would never emit at all. At rate 6 and steps of
  // 0.25 s, the first step owes 1.5, emits 1 and keeps 0.5; the next owes 2 and emits 2.
  owed += rate * seconds;
  const int due = static_cast<int>(owed);
  owed -= due;
  Emit(due);
  elapsed += seconds;
  if (duration > 0 && elapsed >= duration) Stop();
}

// With `trail`, the birthplace is in world space and is converted anew at each call, so a particle
// stays behind when the node moves on. The offset from it remains in the node's own axes.
Vec2 Particles::PlaceOf(const Particle& particle) const {
  return trail ? node->WorldToLocal(particle.origin) + particle.position : particle.position;
}

Box Particles::LocalBounds() const {
  Box bounds = Box::Around({0, 0}, area);
  for (const Particle& particle : particles) {
    const Vec2 place = PlaceOf(particle);
    bounds = {glm::min(bounds.min, place - particle.size), glm::max(bounds.max, place + particle.size)};
  }
  return bounds;
}

void Particles::Draw(Painter& painter) {
  for (const Particle& particle : particles) {
    const float t = particle.age / particle.life;
    const Color tint = particle.color.WithAlpha(particle.color.a * Ramp(t, fadeIn) * Ramp(1 - t, fadeOut));
    const float width = particle.size * Lerp(1.0f, grow, t);
    // Without sprites, or where the chosen one is null, the particle is drawn as a dot.
    if (particle.sprite < sprites.size() && sprites[particle.sprite]) {
      DrawPicture(painter, *sprites[particle.sprite], PlaceOf(particle), width, particle.angle, tint);
    } else {
      DrawDot(painter, PlaceOf(particle), width / 2, tint);
    }
  }
}

}  // namespace engine
