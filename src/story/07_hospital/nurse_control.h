#pragma once

#include "location/items/item_def_click.h"
#include "location/utilities/skeletal_animation.h"

namespace story::hospital {

using namespace location;

/// The nurse. Her hat swiped off, the cross collected and the stethoscope brought back may come in any order, and
/// each time she shows what she has lost or got back so far.
class NurseControl : public Behaviour {
 public:
  static void Describe(Type<NurseControl>& type);

  void HatSwiped();
  void CrossCollected();
  void StethoscopeIsDragged();

 private:
  Ref<SkeletalAnimationUtility> _hatSwipedNoStethoscope;
  Ref<SkeletalAnimationUtility> _hatCollected;
  Ref<SkeletalAnimationUtility> _stethoscopeDraggedHatNotSwipe;
  Ref<SkeletalAnimationUtility> _stethoscopeDraggedHatSwipe;
  Ref<SkeletalAnimationUtility> _stethoscopeDraggedHatCollected;
  Ref<ItemDefClick> _nurseClick;

  bool _hatIsSwiped = false;
  bool _crossCollected = false;
  bool _stethoscopeIsDragged = false;
};

}  // namespace story::hospital
