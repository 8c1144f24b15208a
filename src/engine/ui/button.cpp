/*
 * Turns pointer calls into a press that scales and shades the object, and a click into `onClick`.
 * OnPress marks the press and OnFrame deepens it; LetGo, reached by release, disabling or a loss
 * of interactability, puts the scale back at once. ShowShade derives the shade from the flags, so
 * it has to follow a change to either.
 */
#include "engine/ui/button.h"

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

// Real seconds to full depth: a frame of 0.015 adds a quarter.
constexpr float kPressSeconds = 0.06f;

}  // namespace

void Button::Describe(Type<Button>& type) {
  type.Needs<Rect>().Field("onClick", &Button::onClick).Shorthand("onClick");
  type.Field("interactable", &Button::interactable).Field("pressScale", &Button::pressScale);
  type.Field("pressedShade", &Button::pressedShade).Field("disabledShade", &Button::disabledShade);
  type.Handler("SetInteractable", &Button::SetInteractable).Bool("interactable", &Button::interactable);
  type.AfterLoad(&Button::ShowShade);
}
REGISTER_COMPONENT(Button);

void Button::SetInteractable(bool isInteractable) {
  interactable = isInteractable;
  // Otherwise OnFrame would go on deepening a press already under way.
  if (!interactable) LetGo();
  ShowShade();
}

void Button::OnPress(const PointerEvent&) {
  isPressed = interactable;
  ShowShade();
}

void Button::OnClick(const PointerEvent&) {
  // Asked again here, since it may have changed after the press.
  if (interactable) onClick.Invoke();
}

void Button::OnFrame() {
  if (isPressed && depth < 1) SetDepth(std::min(1.0f, depth + Time::RealDelta() / kPressSeconds));
}

void Button::LetGo() {
  isPressed = false;
  if (depth > 0) SetDepth(0);
  ShowShade();
}

void Button::ShowShade() {
  if (const auto image = node->Get<Image>()) {
    image->shade = !interactable ? disabledShade : isPressed ? pressedShade : kWhite;
  }
}

void Button::SetDepth(float value) {
  // A scale that somebody else has set in the meantime is the one to come back to.
  if (depth == 0 || node->LocalScale() != shownScale) restScale = node->LocalScale();
  depth = value;
  // Halfway down to 0.94 the factor is 0.97; at depth 0 it is 1, which gives back the rest scale.
  shownScale = restScale * Lerp(1.0f, pressScale, depth);
  node->SetLocalScale(shownScale);
}

}  // namespace engine
