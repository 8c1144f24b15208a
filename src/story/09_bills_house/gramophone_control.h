#pragma once

#include "location/items/item_def_click.h"
#include "location/utilities/skeletal_animation.h"
#include "location/utilities/sound_actions.h"

namespace story::bills_house {

using namespace location;

/// Billy's gramophone plays once it has both its handle and its record, whichever comes second, and the music lets the
/// hidden object be taken. The first of the two only shows itself in place.
class GramophoneControl : public Behaviour {
 public:
  static void Describe(Type<GramophoneControl>& type);

  void HandleIsDragged();
  void VinylIsDragged();

  bool IsPlaying() const { return _handleDragged && _vinylDragged; }

 private:
  void OnDisabled() override;
  void Play();

  Ref<ItemDefClick> _findable;
  Ref<SkeletalAnimationUtility> _noVinylWithHandle;
  Ref<SkeletalAnimationUtility> _withVinylNoHandle;
  Ref<SkeletalAnimationUtility> _notesAnim;
  Ref<SoundPlayActionUtility> _gramophoneSound;
  bool _handleDragged = false;
  bool _vinylDragged = false;
};

}  // namespace story::bills_house
