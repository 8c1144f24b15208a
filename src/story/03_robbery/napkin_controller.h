#pragma once

#include "location/items/item_def_click.h"

namespace story::robbery {

using namespace location;

/// Wilkins mops his brow, over and over: the napkin can be taken only while it is out of his pocket.
class NapkinController : public Behaviour {
 public:
  static void Describe(Type<NapkinController>& type);

  void OnNapkinCollected();
  /// After a restart: Wilkins stands idle with empty hands, at once and without a sound.
  void SetNapkinCollected();

  bool IsNapkinCollected() const { return isNapkinCollected; }

  const std::string anim_idle = "idle";
  const std::string anim_napkin_to_face = "napkin_to_face";
  const std::string anim_idle_w_napkin = "idle_w_napkin";
  const std::string anim_napkin_into_pocket = "napkin_into_pocket";
  const std::string napkin_skeleton_slot_name = "napkin_item";

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void StartCycle();
  void OfferNapkin();
  void PocketNapkin();
  Routine FollowNapkin(std::weak_ptr<Playback> entry);
  Routine StartCycleNextFrame();
  void EnableNapkin(bool enable);
  /// Idle for good, with nothing in hand.
  void Finish();

  Ref<Rig> skeletonAnim;
  Ref<ItemDefClick> napkinFindable;
  SoundInfo salesmanSoundInfo;

  bool isNapkinCollected = false;
};

}  // namespace story::robbery
