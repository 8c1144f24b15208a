#pragma once

#include "core/narrative/panels/character_narrative_base.h"

namespace core {

class NarrativeCloud_Scrollable;

/// The panel for a voiced line. A tap during the reveal completes it, and a tap after it closes the panel.
class CharacterNarrative_Scrollable : public CharacterNarrativeBase {
 public:
  static void Describe(Type<CharacterNarrative_Scrollable>& type);

  void ShowDialog(Narrative narrative, bool isLeft, Action closeCallbackAction = {}) override;
  void ShowMonolog(Narrative narrative, Action closeCallbackAction = {}) override;
  void OnNarrativeButtonClicked();

 private:
  void OnCreated() override;
  void ShowNarrative(Narrative narrative, Ref<Label> message, bool isLeft, Action closeCallbackAction);

  Ref<NarrativeCloud_Scrollable> _narrativeCloudDialog, _narrativeCloudMonolog;
  Ref<NarrativeCloud_Scrollable> _currentCloud;
};

}  // namespace core
