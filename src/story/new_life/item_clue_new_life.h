#pragma once

#include "core/camera/camera_provider.h"
#include "core/narrative/clouds/narrative_cloud.h"
#include "location/clue/item_clue.h"

namespace story::new_life {

using namespace location;

/// The computer's loading program, and the end: the floppy goes into Quorrin, who wakes.
class ItemClue_NewLife : public ItemClue {
 public:
  static void Describe(Type<ItemClue_NewLife>& type);
  void Construct(CameraProvider& cameraProvider) { _cameraProvider = &cameraProvider; }

  void Initialize(Ref<Location> owner) override;
  /// The floppy turns up once the rest is found.
  void Activate() override;

  // ---- Bound in the scene

  Routine OnFloppyPlaced();
  void OnOkCLicked();

  bool IsCompOpened() const { return compFull && compFull->IsActive(); }

  static constexpr const char* RobotAnim = "animation";

  Ref<Node> floppyAnim, floppyAnimEndPos;
  Event<> OnFileAnimFinished;
  Event<> OnOkClickedAction;
  Event<> OnClueAnimationFinished;

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  /// The icon hops into the folder four times, and the bar fills.
  Routine FileAnimation();
  /// The monitor's own little loop, seen from the room, until the clue is activated.
  Routine BackgroundLoop();

  CamFocusData focusData;
  Ref<NarrativeCloud> quorrinNarrative;
  Ref<Rig> quorrinAnim;
  SoundInfo loadingProgramSound, bipSound, lidOpenSound, robotCutSceneSound;
  Ref<Node> bgScreen;
  Ref<SpriteRenderer> darkOverAnim;
  Ref<Node> compFull;
  Ref<Node> file, fileFinalPos, fileBg, fileFinalPosBg;
  /// Shown one by one as the program loads: four or more.
  std::vector<Ref<Node>> progressPartComp;
  /// Laid out between the first and the last, and shown one by one as the robot loads: two or more.
  std::vector<Ref<Node>> progressPartRobot;
  Ref<Node> lidOpened, lidClosed;

  CameraProvider* _cameraProvider = nullptr;
  AudioHandle loadingAudio;
};

}  // namespace story::new_life
