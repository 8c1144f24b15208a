#pragma once

#include "core/narrative/narrative_provider.h"
#include "location/texts/editor_text.h"

namespace location {

/// Says a line after a delay, for scenes that need no script to do it. A new request replaces one that still waits.
class NarrativeDisplayer : public Behaviour {
 public:
  static void Describe(Type<NarrativeDisplayer>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  /// As the main character's thought.
  void ShowMonolog();
  /// In the cloud, or else as the main character's line of dialogue.
  void ShowNarrative();
  /// Takes another text, and shows it in the cloud or else as a thought.
  void Say(EditorText text);
  void HandleTextShowComplete() { OnTextShown.Invoke(); }
  void KillTimerTween() { timerTween.Kill(); }

  bool isCloudNarrative = false;
  Ref<NarrativeCloud> cloudForNarrative;
  EditorText textToShow;
  bool showOnStart = false;
  float startDelay = 0;

  /// When the player has closed the line.
  Event<> OnTextShown;

 private:
  void OnFirstFrame() override;
  void ShowInItsPlace();
  void ShowAfterDelay(Action show);

  Narrative narrativeToShow;
  Ref<NarrativeProvider> _narrativeProvider;
  Tween timerTween;
};

}  // namespace location
