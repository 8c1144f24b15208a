/*
 * Moves, turns, scales or dims objects a little each frame. The swinging components share one
 * frame step, which works out a deflection from age, period and phase and hands the old and new
 * values to `Deflect`. That applies only the difference, so whatever else moves the object is
 * kept. Spin and Drift have frame steps of their own.
 */
#include "engine/clip/ambient.h"

#include <numbers>

#include "engine/base/error.h"
#include "engine/draw/renderer.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kRound = 2 * std::numbers::pi_v<float>;
/// The seconds in which a swing builds up, so that starting out of phase does not jolt.
constexpr double kBuildUp = 0.5;

// The remainder keeps the result from 0 to just below 1: "a" (97) gives 97 * 618 % 997 = 126, so
// about 0.126 of a round.
float PhaseOf(std::string_view name) {
  unsigned hash = 0;
  for (const char c : name) hash = (hash + c) * 618 % 997;
  return hash / 997.0f;
}

void Nudge(Node& node, Vec2 offset) { node.SetLocalPosition(Vec2(node.LocalPosition()) + offset); }

}  // namespace

void Ambient::Describe(Type<Ambient>& type) {
  type.Field("amount", &Ambient::amount).Field("period", &Ambient::period).Field("phase", &Ambient::phase);
  type.Check([](Ambient& self) { Require(self.period > 0, "the period must be above 0"); });
}

float Ambient::Wave(float rounds) const { return std::sin(rounds * kRound); }

void Ambient::OnFrame() {
  if (!phase) phase = PhaseOf(node->name);
  age += Time::Delta();
  const float next = amount * std::min(age / kBuildUp, 1.0) * Wave(age / period + *phase);
  Deflect(std::exchange(deflection, next), next);
}

// Takes the remaining deflection back out; with the age at 0, the swing builds up afresh when
// enabled again.
void Ambient::OnDisabled() {
  age = 0;
  Deflect(std::exchange(deflection, 0), 0);
}

void Sway::Deflect(float from, float to) { node->SetLocalAngle(node->LocalAngle() + to - from); }
REGISTER_COMPONENT(Sway);

void Bob::Deflect(float from, float to) { Nudge(*node, direction * (to - from)); }
REGISTER_COMPONENT(Bob);

// Successive factors multiply to `exp` of the present deflection, so a swing back to 0 restores
// the size without drifting.
void Pulse::Deflect(float from, float to) { node->SetLocalScale(Vec2(node->LocalScale()) * std::exp(to - from)); }
REGISTER_COMPONENT(Pulse);

void Flicker::Describe(Type<Flicker>& type) {
  type.Base<Ambient>().Shorthand("amount");
  type.AfterLoad([](Flicker& self) { self.renderers = self.node->GetAllInChildren<Renderer>(); });
}
REGISTER_COMPONENT(Flicker);

// Three sines sum to between -3 and 3, so this stays from 0 to 1 and only ever dims.
float Flicker::Wave(float rounds) const {
  return 0.5f + (Ambient::Wave(rounds) + Ambient::Wave(rounds * 2.71f) + Ambient::Wave(rounds * 6.13f)) / 6;
}

void Flicker::Deflect(float from, float to) {
  // Never quite dark, or there would be nothing left to brighten again.
  const auto light = [](float dimming) { return std::max(1 - dimming, 0.01f); };
  for (const Ref<Renderer>& renderer : renderers) {
    // Dividing by the old light undoes the last dimming: going from 0 to 0.3 multiplies alpha by
    // 0.7, and going back divides by it.
    if (renderer) renderer->SetAlpha(std::min(renderer->color.a * light(to) / light(from), 1.0f));
  }
}

void Spin::OnFrame() { node->SetLocalAngle(WrapAngle(node->LocalAngle() + speed * Time::Delta())); }
REGISTER_COMPONENT(Spin);

void Drift::Describe(Type<Drift>& type) {
  type.Required("by", &Drift::by).Shorthand("by").Field("period", &Drift::period);
  type.Field("phase", &Drift::phase).Field("fade", &Drift::fade);
  type.AfterLoad([](Drift& self) {
    Require(self.period > 0, "the period must be above 0");
    self.renderers = self.node->GetAllInChildren<Renderer>();
  });
}
REGISTER_COMPONENT(Drift);

void Drift::OnFrame() {
  phase = glm::fract(phase + Time::Delta() / period);
  // Moves by the change since the last frame. When the phase wraps from 0.9 to 0.1, the step is
  // -0.8 of `by`, the jump back.
  Nudge(*node, by * phase - std::exchange(moved, by * phase));
  for (const Ref<Renderer>& renderer : renderers) {
    if (fade && renderer) renderer->SetAlpha(std::sin(phase * kRound / 2));
  }
}

}  // namespace engine
