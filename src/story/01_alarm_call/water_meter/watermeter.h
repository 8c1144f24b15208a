#pragma once

#include "location/items/item_def_click.h"
#include "location/mini_game/mini_game.h"
#include "story/01_alarm_call/water_meter/watermeter_number.h"

namespace story::alarm_call {

/// Counts while the tap runs, a unit in three seconds. The player must catch the 9 as it passes on the units wheel.
class Watermeter : public Behaviour {
 public:
  static void Describe(Type<Watermeter>& type);

  /// Neither does anything once the digit is caught or the puzzle skipped.
  void StartCounting();
  /// First makes up for the time that the meter was out of view.
  void ResumeCounting();
  void StopCounting();

  /// A tap on the units wheel.
  void OnClick();
  /// Rolls on to the next 9, and leaves it for the player to tap.
  void OnSkipClicked();
  void OnRestartClicked();
  void SetNumberCollected() { hasNumCollected = true; }
  bool HasNumCollected() const { return hasNumCollected; }

  /// Only while it counts.
  void EnableSounds();
  void DisableSounds() { watermeterAudio.Stop(); }

  Action OnNumberCollectedAction;

 private:
  static constexpr double DEFAULT_COUNT = 741;

  void OnFirstFrame() override { UpdateDisplay(); }
  void OnDisabled() override;

  bool IsOver() const { return hasNumCollected || hasSkipClicked; }
  Routine Count();
  Routine RollToNine(int64_t from);
  void StartMechanisms();
  void UpdateDisplay();

  Ref<MiniGame> _minigame;
  /// The units last.
  std::vector<Ref<WatermeterNumber>> wMeterNums;
  Ref<Node> mechanism, arrow;
  Ref<ItemDefClick> findableNum;
  SoundInfo watermeterSoundInfo;

  AudioHandle watermeterAudio;
  /// A float would stop taking a frame's worth after a few days away.
  double curCount = DEFAULT_COUNT;
  /// By the wall clock: when the meter went out of view, until that is made up for.
  std::optional<double> endTime;
  bool hasNumCollected = false;
  bool isCounting = false;
  bool hasSkipClicked = false;
};

}  // namespace story::alarm_call
