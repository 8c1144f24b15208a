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
  type.Required("narrativeCloudTouchToType", &NarrativeCloud::narrativeCloudTouchToType);
  type.Required("narrativeCloudScrollable", &NarrativeCloud::narrativeCloudScrollable);
  type.Required("collider", &NarrativeCloud::collider);
  type.Handler("OverallColliderClicked", &NarrativeCloud::OverallColliderClicked);
  type.Handler("CloseNarrative", &NarrativeCloud::CloseNarrative);
  type.Handler("EnableInteraction", &NarrativeCloud::EnableInteraction);
  type.Check([](NarrativeCloud& self) { Require(!self.node->box.IsEmpty(), "A cloud needs a mark or a size"); });
}
REGISTER_COMPONENT(NarrativeCloud);

void NarrativeCloud::OnEnabled() { collider->node->SetPosition(Vec3(Vec2(collider->node->Position()), kTapAreaZ)); }

void NarrativeCloud::Show(Narrative narrative, NarrativeClosedDelegate closedCallback) {
  node->SetActive(true);
  CloseNarratives();
  SoundManager::ReduceLocationBgMusicVolume();

  if (narrative.VoiceOver) {
    currentNarrative = narrativeCloudScrollable;
    narrativeCloudScrollable->SetUpClouds(*narrativeCloudTouchToType);
    narrativeCloudScrollable->node->SetActive(true);
  } else {
    currentNarrative = narrativeCloudTouchToType;
  }

  const auto onClosed = [this, closedCallback, line = ++linesShown] {
    SoundManager::ResetToOriginBgMusicVolume();
    closedCallback();
    // The callback may have put the next line in this cloud.
    if (line == linesShown) node->SetActive(false);
  };
  currentNarrative->Show(std::move(narrative), {this, onClosed});
}

Routine NarrativeCloud::ShowWaitForClose(Narrative narrative) {
  Signal closed;
  Show(std::move(narrative), closed);
  co_await closed;
}

void NarrativeCloud::OverallColliderClicked() {
  if (currentNarrative) currentNarrative->OverallColliderClicked();
}

void NarrativeCloud::CloseNarrative() {
  const int line = linesShown;
  if (currentNarrative) currentNarrative->CloseNarrative();
  if (line == linesShown) node->SetActive(false);
}

void NarrativeCloud::CloseNarratives() {
  narrativeCloudTouchToType->node->SetActive(false);
  narrativeCloudScrollable->node->SetActive(false);
}

}  // namespace core
