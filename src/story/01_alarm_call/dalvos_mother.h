#pragma once

#include "core/narrative/clouds/narrative_cloud.h"
#include "location/items/item_def_click.h"
#include "location/location.h"
#include "story/01_alarm_call/text_data_alarm_call.h"

namespace story::alarm_call {

/// She lies on her wallet with a headache until she is given her medicine.
class DalvosMother : public Behaviour {
 public:
  static void Describe(Type<DalvosMother>& type);

  void OnClick();
  void OnMedicineDrag();
  /// After a restart: she is up already.
  void SetMomSaveState();

 private:
  static constexpr const char* ANIM_HEADACHE_IDLE = "headache";
  enum CureAnim { kDrink, kStandUp, kWalk, kStand };
  static constexpr std::array medicineDrinkAnims{"drink", "stand up", "walk", "standing_idle"};

  void OnCreated() override { skeletonAnimation = node->Get<Rig>(); }
  void OnFirstFrame() override { skeletonAnimation->Loop(ANIM_HEADACHE_IDLE); }

  void WalkAside();
  void OnArrived();
  void Say(const LocationText& line, std::string_view talkAnim);
  const TextData_AlarmCall& Texts() const { return walletDefClick->location->LocText<TextData_AlarmCall>(); }

  Ref<ItemDefClick> walletDefClick;
  Ref<NarrativeCloud> motherNarrative;
  SoundInfo drinkSoundInfo;
  SoundInfo walkSoundInfo;
  /// Where she walks to; it carries the standing figure that replaces her after a restart.
  Ref<Node> standUpPosition;
  Ref<Node> _blocker;

  Ref<Rig> skeletonAnimation;
  AudioHandle walkAudio;
  bool _hasClicked = false;
  bool _hasDrunkMedicine = false;
};

}  // namespace story::alarm_call
