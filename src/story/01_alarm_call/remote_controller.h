#pragma once

#include "location/hints/hint_steps.h"
#include "location/items/item_def_click.h"
#include "location/items/item_def_swipe.h"

namespace story::alarm_call {

using namespace location;

/// The television and its remote. Once it has batteries it switches the set on for good; the tie is on the last
/// channel.
class RemoteController : public Behaviour {
 public:
  static void Describe(Type<RemoteController>& type);

  /// Opens the close-up while the set is off, and changes the channel once it is on.
  void OnRemoteCLicked();
  void OnPowerButtonClicked();
  void OnInsertBatteries();
  /// The remote cannot be turned over with its lid off.
  void LidOpened() { _remoteSwipe->EnableInteraction(false); }
  void LidClosed() { _remoteSwipe->EnableInteraction(true); }
  void ResetClosedLid() { _lidClosedSwipe->node->SetLocalPosition(_lidClosedSwipe->originLocPos); }
  void OnTieCollected();
  /// After a restart: on, silent, and without the tie.
  void SaveStates();

 private:
  static constexpr std::array _animNames{"news", "bird", "magician"};
  static constexpr const char* ANIM_WITHOUT_RIBBON = "_without_ribbon";

  void OnFirstFrame() override { StartRoutine(MuteForTheClue()); }
  Routine MuteForTheClue();
  void TurnOn();
  void SetTVAnimation(bool isCollecting, bool isFromSaveState);

  Ref<Node> _remoteControlZoomState;
  Ref<SpriteRenderer> _batteriesSR;
  Ref<ItemDefSwipe> _lidOpenedSwipe, _lidClosedSwipe, _remoteSwipe;
  Ref<Node> _redLight;
  Ref<Rig> _tvSkeletonAnimation;
  Ref<ItemDefClick> _tie;
  Ref<HintStepTracker> hintStepTracker;
  /// One for each channel.
  std::vector<SoundInfo> tvChannelSounds;

  AudioHandle _currChannelAudio;
  bool _isTVTurnedOn = false;
  bool _isTieCollected = false;
  size_t _curIndex = 0;
};

}  // namespace story::alarm_call
