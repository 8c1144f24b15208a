#pragma once

#include "location/backpack/backpack.h"
#include "location/backpack/backpack_item_drag.h"
#include "location/gestures/click_catcher.h"
#include "location/items/item_def_click.h"
#include "location/items/item_def_drag.h"
#include "location/items/item_def_swipe.h"
#include "location/location.h"
#include "location/utilities/frame_animation.h"
#include "story/new_life/text_data_new_life.h"

namespace story::new_life {

class ItemClue_NewLife;

/// Dalvo's new den over the garage. No map icon and no location name lead here: it is played only by its top object's
/// name, and it answers as the station would, since it has no name of its own to save its finds under.
class LocNewLife_ : public Location {
 public:
  static void Describe(Type<LocNewLife_>& type);

  core::LocName LocName() const override { return core::LocName::Tutorial; }
  void Init() override;

  // ---- Bound in the scene

  void OnFloppyClicked() { isFloppyClicked = true; }
  void OnCoffeeRobotClicked();
  Routine OnExtinguisherPlaced();
  void OnBackpackCollectClicked();
  Routine OnCassettePlaced();
  /// The smoke rolls in over the first screen. Nothing starts it yet.
  Routine ShowSmoke();

  // ---- Where a guiding script would follow the player

  bool IsLocationInitialized() const { return isLocationInitialized; }
  bool IsExtinguishAnimFinished() const { return isExtinguishAnimFinished; }
  bool IsCassetteMovedBackpack() const { return isCassetteMovedBackpack; }
  bool IsCompAnimFinished() const { return isCompAnimFinished; }
  bool IsOkClickedFinished() const { return isOkClickedFinished; }
  bool IsCoffeeRobotClicked() const { return isCoffeeRobotClicked; }
  bool IsCoffeeRobotAnimFinished() const { return isCoffeeRobotAnimFinished; }
  bool IsFloppyClicked() const { return isFloppyClicked; }
  bool IsFloppyMovedBackpack() const { return isFloppyMovedBackpack; }
  bool IsFloppyClueAnimationFinished() const { return isFloppyClueAnimationFinished; }
  bool IsBackpackMoveFinished() const { return isBackpackMoveFinished; }
  bool IsCompOpened() const;

  static constexpr const char* IdleAnim = "idle";
  static constexpr const char* MakeCoffeeAnim = "make coffee";
  static constexpr const char* Idle2Anim = "idle2";

  Ref<ScreensController> screensController;
  Ref<Backpack> backpack;
  Ref<SpriteRenderer> backpackIcon;
  Ref<ClickCatcher> enterBtn, exitBtn;
  Ref<Rig> handAnim;
  Ref<Node> handPivot, darkOverlay;
  Ref<Findable> book, pen;
  Ref<ItemDefSwipe> box;
  Ref<Findable> laptop, notes;
  Ref<ItemDefClick> drawer, cassette;
  Ref<ClickCatcher> compOpener, okButton, coffeeRobotButton;
  Ref<Findable> coffeeMug;
  Ref<ClickCatcher> floppyClick;
  Ref<ItemDefDrag> floppyDrag;
  Ref<ItemDefClick> backpackCollect;
  Ref<ItemDefDrag> extinguisherDrag;
  Ref<Node> extinguisherAnim, extinguisherTarget, extinguisherSmoke;
  Ref<FrameSpriteAnimation> fireAnim;
  Ref<SpriteRenderer> smokeAboutFire, smokeScreen1, smokeScreen1Start;
  Ref<BackpackItemDrag> cassetteInBackpack;
  Ref<Node> cassetteDragTarget, floppyDragTarget;
  Ref<Rig> coffeeRobotAnim;
  SoundInfo coffeeSound, extinguisherSound, cassetteInsertSound, notesMusic;

 private:
  /// Ends at once: the robot's waking is the last word.
  Routine ShowFinalCharacterDialog(Action dialogProcessFinished, bool isMonolog) override;

  Ref<ItemClue_NewLife> Clue;
  AudioHandle notesAudio;

  bool isLocationInitialized = false;
  bool isExtinguishAnimFinished = false;
  bool isCassetteMovedBackpack = false;
  bool isCompAnimFinished = false;
  bool isOkClickedFinished = false;
  bool isCoffeeRobotClicked = false;
  bool isCoffeeRobotAnimFinished = false;
  bool isFloppyClicked = false;
  bool isFloppyMovedBackpack = false;
  bool isFloppyClueAnimationFinished = false;
  bool isBackpackMoveFinished = false;
};

}  // namespace story::new_life
