#pragma once

#include "core/narrative/narrative_provider.h"
#include "location/items/bool_reference.h"
#include "location/texts/editor_text.h"

namespace location {

/// Says a line when its view is first seen, if all the conditions hold then.
class ZoomedState : public Behaviour {
 public:
  static void Describe(Type<ZoomedState>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  Event<> OnStartDialogFinished;

 private:
  void OnFirstFrame() override;

  EditorText initialDialog;
  std::vector<BoolReference> conditionsForNarrativeShow;
  Ref<NarrativeProvider> _narrativeProvider;
  bool _isNarrativeActive = false;
};

class ZoomStateHelper : public Behaviour {
 public:
  static void Describe(Type<ZoomStateHelper>& type);

  void ActivateTargetState();

 private:
  Ref<Node> targetStateObject;
};

}  // namespace location
