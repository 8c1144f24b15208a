/*
 * Builds a ring of sprites once on creation, then runs one routine on each enable that darkens a
 * single segment at a time and moves it on. Disabling stops the routine, and enabling starts it
 * again from the first segment. At the end the routine raises its event and deactivates the node,
 * so showing the bar again replays it.
 */
#include "story/06_forensic/circular_loading_bar.h"

using namespace engine;

void CircularLoadingBar::Describe(Type<CircularLoadingBar>& type) {
  using Self = CircularLoadingBar;
  type.Field("partsParent", &Self::partsParent).Required("loadingPartPrefab", &Self::loadingPartPrefab);
  type.Field("innerRadius", &Self::innerRadius).Field("partCount", &Self::partCount);
  type.Field("totalLoadingTime", &Self::totalLoadingTime).Field("darkenedColor", &Self::darkenedColor);
  type.Field("originalColor", &Self::originalColor).Field("OnLoadingFinish", &Self::OnLoadingFinish);
  type.Handler("Show", &Self::Show);
}
REGISTER_COMPONENT(CircularLoadingBar);

void CircularLoadingBar::OnCreated() {
  if (!partsParent) partsParent = node;
  // Walks a copy of the child list, since destroying a child may change the list being read.
  for (const auto& child : std::vector(partsParent->Children())) child->Destroy();
  for (int i = 0; i < partCount; ++i) {
    const Ref<Node> part = Instantiate(loadingPartPrefab, partsParent);
    part->SetActive(true);
    const float angle = 360.0f / static_cast<float>(partCount) * static_cast<float>(i);
    const float radians = glm::radians(angle);
    // Sine for x and cosine for y put segment 0 at the top and go clockwise: with 12 segments and
    // radius 2, segment 3 is at 90 degrees, at (2, 0).
    part->SetLocalPosition(Vec3(std::sin(radians) * innerRadius, std::cos(radians) * innerRadius, 0));
    part->SetLocalAngle(-angle);
    if (const auto sprite = part->Get<SpriteRenderer>()) {
      sprite->color = originalColor;
      parts.push_back(sprite);
    }
  }
}

void CircularLoadingBar::OnEnabled() {
  running.Stop();
  running = StartRoutine(Animate());
}

void CircularLoadingBar::OnDisabled() { running.Stop(); }

void CircularLoadingBar::Show() {
  Log::Info("Show loading dialog");
  node->SetActive(true);
}

Routine CircularLoadingBar::Animate() {
  // Gives two laps over the total: 5 seconds and 12 parts make 24 steps of about 0.208 seconds. A
  // total of zero still gets one step of 0.1 seconds.
  const float step = totalLoadingTime > 0 ? totalLoadingTime / static_cast<float>(partCount * 2) : 0.1f;
  for (const auto& part : parts) part->color = originalColor;
  const int count = static_cast<int>(parts.size());
  // Sums of the step fall a hair short of the total; the last step is the one that reaches it within that hair.
  const float end = totalLoadingTime - step * 1e-3f;
  int current = 0;
  float elapsed = 0;
  do {
    if (count > 0) {
      parts[(current + count - 1) % count]->color = originalColor;
      parts[current]->color = darkenedColor;
    }
    co_await Seconds(step);
    elapsed += step;
    if (count > 0) current = (current + 1) % count;
  } while (elapsed < end);
  // Goes out before the node is switched off, because OnDisabled stops this very routine.
  OnLoadingFinish.Invoke();
  node->SetActive(false);
}
