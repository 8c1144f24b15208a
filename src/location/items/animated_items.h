#pragma once

#include "location/items/item_def_drag.h"

namespace location {

/// A rig that answers a tap with an animation, and then idles again. It never finishes.
class ItemClickPlayAnim : public ItemInter {
 public:
  static void Describe(Type<ItemClickPlayAnim>& type);
  void OnFirstFrame() override;
  void clicked() override;

  virtual void playStartSound() { SoundManager::PlaySound(soundAnimStarted); }
  virtual void playEndSound() { SoundManager::PlaySound(soundAnimEnded); }

  void SetWrongAnimName(std::string wrongAnimName) { clickAnimName = std::move(wrongAnimName); }
  void SetIdleName(std::string idleName) { idleAnimName = std::move(idleName); }
  /// Idles.
  void Restart();

  std::string idleAnimName = "idle";
  std::string clickAnimName = "click";
  bool disableInteractionOnAnim = false;
  AudioClip soundAnimStarted;
  AudioClip soundAnimEnded;

 protected:
  Ref<Rig> skAnim;
};

/// A drag item that is part of a rig's picture until it is placed.
class ItemDraggedFromAnim : public ItemDefDrag {
 public:
  static void Describe(Type<ItemDraggedFromAnim>& type);
  void Initialize(Ref<Location> loc) override;
  void TouchUp(bool isDragged) override;
  void ActionFinished() override;

  Ref<Rig> anim;
  /// The rig without the item, and with it.
  std::string touchDownAnimName;
  std::string touchUpAnimName;
};

}  // namespace location
