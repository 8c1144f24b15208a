#pragma once

#include "core/narrative/narrative.h"

namespace core {

class NarrativeCloudTouchToType;
class NarrativeCloud_Scrollable;

/// The speech cloud of someone in the scene; inactive between lines. The template `speech_cloud` makes one.
class NarrativeCloud : public Behaviour, public INarrativeCloud {
 public:
  static void Describe(Type<NarrativeCloud>& type);

  /// When the player closes the line the music comes back, `closedCallback` runs, and the cloud goes. The callback
  /// of a line that this one is shown over runs then too.
  void Show(Narrative narrative, NarrativeClosedDelegate closedCallback = {}) override;
  Routine ShowWaitForClose(Narrative narrative) override;
  void OverallColliderClicked() override;
  /// Ends the line as the player's last tap would.
  void CloseNarrative() override;

  /// Deactivates both bodies.
  void CloseNarratives();
  /// Switches the tap area.
  void EnableInteraction(bool enable) { _collider->SetEnabled(enable); }

 private:
  void OnEnabled() override;

  Ref<NarrativeCloudTouchToType> _narrativeCloudTouchToType;
  Ref<NarrativeCloud_Scrollable> _narrativeCloudScrollable;
  Ref<Collider> _collider;

  Ref<INarrativeCloud> _currentNarrative;
  Event<> closedCallbacks;
  int linesShown = 0;
};

}  // namespace core
