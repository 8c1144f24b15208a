/*
 * Ties a phone's rig and its click target to the service that shows the talk, passing control from
 * ring to answer to conversation.
 */
#pragma once

#include "location/clue/item_clue.h"
#include "location/items/item_def_click.h"
#include "location/talk/walkie_talkie.h"

namespace story::alarm_call {

using namespace location;

/// The phone rings, and it is Phil.
class ItemClue_AlarmCall : public ItemClue {
 public:
  static void Describe(Type<ItemClue_AlarmCall>& type);

  void StartRingPhone();
  void OnPhoneClicked();

 private:
  // The values index animNames, so the two lists must keep the same order.
  enum PhoneAnim { kRing, kPickUp, kHeld };
  static constexpr std::array animNames{"ring", "pick_up", "phone_idle"};

  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  void StartConversation();

  Ref<Rig> phoneSkAnim;
  Ref<ItemDefClick> phoneDefClick;
  Ref<WalkieTalkieLocService> walkieTalkieService;
  SoundInfo ringSoundInfo;
  SoundInfo clueSoundInfo;
  // Kept from StartRingPhone so that OnPhoneClicked can stop the ring.
  AudioHandle ringAudio;
};

}  // namespace story::alarm_call
