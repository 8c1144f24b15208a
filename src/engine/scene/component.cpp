/*
 * Turns the switches of a component and its object into hook calls. `Refresh` compares the wanted
 * state with `running` and acts only on a difference; a `Behaviour` then also joins or leaves the
 * world's list.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enable) {
  enabled = enable;
  Refresh();
}

bool Component::CanHostRoutines() const { return node->IsActiveInHierarchy(); }

void Component::Create() {
  if (created || !node->IsActiveInHierarchy()) return;
  created = true;
  Guarded([&] { OnCreated(); });
}

void Component::Refresh() {
  const bool shouldRun = created && enabled && node->IsActiveInHierarchy();
  if (shouldRun == running) return;
  // Set before the hook, so that a hook calling `SetEnabled` is compared with the new state.
  running = shouldRun;
  SetRunning(shouldRun);
  Guarded([&] { shouldRun ? OnEnabled() : OnDisabled(); });
}

void Behaviour::SetRunning(bool isRunning) {
  World& world = World::Get();
  if (isRunning) {
    listIndex = world.behaviours.size();
    world.behaviours.push_back(this);
    if (!hadFirstFrame) world.awaitingFirstFrame.emplace_back(this);
  } else {
    // Erasing would shift the `listIndex` of later behaviours; `World::DestroyDoomed` closes the
    // gaps.
    world.behaviours[listIndex] = nullptr;
    world.hasGaps = true;
  }
}

}  // namespace engine
