/*
 * Hands each line of speech to one of two child bodies, the voiced one when the narrative has a
 * VoiceOver and the typed one otherwise. Show collects the caller's callback and gives the body a
 * callback of its own, tied to the number of the line. When the body reports the close, the music
 * comes back, the collected callbacks run, and the cloud goes unless a newer line is in it.
 */
#include "core/narrative/clouds/narrative_cloud.h"

#include "core/narrative/clouds/narrative_cloud_touch_to_type.h"
#include "core/narrative/voiced/narrative_cloud_scrollable.h"
#include "core/sound/sound_manager.h"

namespace core {
namespace {

/// Just in front of the camera, so that the tap gets past whatever blocks the scene while someone speaks.
constexpr float kTapAreaZ = -39;

}  // namespace

void NarrativeCloud::Describe(Type<NarrativeCloud>& type) {
  type.Required("_narrativeCloudTouchToType", &NarrativeCloud::_narrativeCloudTouchToType);
  type.Required("_narrativeCloudScrollable", &NarrativeCloud::_narrativeCloudScrollable);
  type.Required("_collider", &NarrativeCloud::_collider);
  type.Handler("OverallColliderClicked", &NarrativeCloud::OverallColliderClicked);
  type.Handler("CloseNarrative", &NarrativeCloud::CloseNarrative);
  type.Handler("EnableInteraction", &NarrativeCloud::EnableInteraction);
  type.Check([](NarrativeCloud& self) { Require(!self.node->box.IsEmpty(), "A cloud needs a mark or a size"); });
}
REGISTER_COMPONENT(NarrativeCloud);

void NarrativeCloud::OnEnabled() { _collider->node->SetPosition(Vec3(Vec2(_collider->node->Position()), kTapAreaZ)); }

void NarrativeCloud::Show(Narrative narrative, NarrativeClosedDelegate closedCallback) {
  node->SetActive(true);
  CloseNarratives();
  SoundManager::ReduceLocationBgMusicVolume();

  if (narrative.VoiceOver) {
    _currentNarrative = _narrativeCloudScrollable;
    _narrativeCloudScrollable->SetUpClouds(*_narrativeCloudTouchToType);
    _narrativeCloudScrollable->node->SetActive(true);
  } else {
    _currentNarrative = _narrativeCloudTouchToType;
  }

  closedCallbacks.Add(std::move(closedCallback));
  const auto onClosed = [this, line = ++linesShown] {
    if (line != linesShown) return;
    SoundManager::ResetToOriginBgMusicVolume();
    // The list is emptied before it is invoked, so a callback added by a nested Show waits for its
    // own line to close.
    std::exchange(closedCallbacks, {}).Invoke();
    // The callback may have put the next line in this cloud.
    if (line == linesShown) node->SetActive(false);
  };
  _currentNarrative->Show(std::move(narrative), {this, onClosed});
}

Routine NarrativeCloud::ShowWaitForClose(Narrative narrative) {
  Signal closed;
  Show(std::move(narrative), closed);
  co_await closed;
}

void NarrativeCloud::OverallColliderClicked() {
  if (_currentNarrative) _currentNarrative->OverallColliderClicked();
}

void NarrativeCloud::CloseNarrative() {
  // Closing may run a callback that shows the next line here; linesShown has then moved on and the
  // cloud must stay active.
  const int line = linesShown;
  if (_currentNarrative) _currentNarrative->CloseNarrative();
  if (line == linesShown) node->SetActive(false);
}

void NarrativeCloud::CloseNarratives() {
  _narrativeCloudTouchToType->node->SetActive(false);
  _narrativeCloudScrollable->node->SetActive(false);
}

}  // namespace core
