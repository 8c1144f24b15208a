#pragma once

#include "core/narrative/narrative_provider.h"
#include "location/gestures/click_catcher.h"
#include "location/hints/hint_steps.h"
#include "story/04_mystery_begins/text_data_mystery_begins.h"

namespace story::mystery_begins {

using namespace location;

/// Phil's front door. A double knock brings his mother out to talk; when she goes back in, the way in is open.
class DoorController : public Behaviour {
 public:
  static void Describe(Type<DoorController>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _provider = narrativeProvider; }

  /// A second tap within the window opens the door.
  void OnDoorClick();
  void StartConversation();
  /// Straight into the open state, without the mother, as after a restart.
  void EnableDoorOpenedState();

  bool IsOpened() const { return doorOpened; }

  /// At the double tap that opens it.
  Event<> OnOpening;

 private:
  static constexpr const char* MOM_IDLE_ANIM = "idle";
  static constexpr const char* MOM_WALK_IN_ANIM = "walk";
  static constexpr const char* MOM_WALK_OUT_ANIM = "walk2";
  /// The seconds within which the second tap must come.
  static constexpr float kDoubleTapWindow = 0.4f;

  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;
  Routine OpenDoor();
  void OnConversationFinished();

  Ref<ClickCatcher> doorEnterClickCatcher;
  Ref<Node> doorClosedGO;
  Ref<HintStepsContainer> doorOpenHintsContainer;
  Ref<Rig> philsMom;
  Ref<NarrativeCloud> philMomCloud;
  Ref<TextData_MysteryBegins> textData;

  float durFromLastClick = 0;
  int clickCount = 0;
  bool doorOpened = false;
  /// From the double tap until the mother has gone back in.
  bool isOpening = false;
  Ref<NarrativeProvider> _provider;
};

}  // namespace story::mystery_begins
