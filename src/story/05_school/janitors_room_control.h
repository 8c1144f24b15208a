#pragma once

#include "location/items/item_def_click.h"
#include "location/screens/screens_controller.h"

namespace story::school {

using namespace location;

/// The janitor's window. With its handle back on, it swings open and the newspaper on its sill drops to the ground.
class JanitorsRoomControl : public Behaviour {
 public:
  static void Describe(Type<JanitorsRoomControl>& type);

  void OnWindowHandlePlaced() { StartRoutine(OpenWindow()); }

 private:
  void OnFirstFrame() override;
  Routine OpenWindow();

  Ref<ScreensController> screensController;
  Ref<Node> windowClosed, windowOpened_1, windowOpened_2;
  Ref<Node> paperToFall;
  Ref<ItemDefClick> paperCollect;
};

/// Holds where the pick goes at the principal's door. Nothing reads it yet.
class DoorAndMiniGameControl : public Behaviour {
 public:
  static void Describe(Type<DoorAndMiniGameControl>& type) {
    type.Field("unlockerTarget", &DoorAndMiniGameControl::unlockerTarget);
  }

  Ref<Node> unlockerTarget;
};

}  // namespace story::school
