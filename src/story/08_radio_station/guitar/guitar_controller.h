#pragma once

#include "engine/text/label.h"
#include "location/items/item_def_click.h"
#include "location/items/item_def_swipe.h"
#include "location/mini_game/mini_game.h"
#include "story/08_radio_station/guitar/tuner_control.h"

namespace story::radio_station {

/// One string of the guitar, as the scene lays it out.
struct TunerData {
  static void Describe(Type<TunerData>& type);

  std::string name;
  Ref<ItemDefClick> selector;
  Ref<ItemDefSwipe> swipeable;
  Ref<TunerControl> controller;
  /// The peg's two poses, shown in turn at each step.
  Ref<SpriteRenderer> spriteNormal;
  Ref<SpriteRenderer> spriteRotated;
  Ref<SpriteRenderer> colorIndicator;
};

/// The guitar: pick a string, turn its peg until the needle stands straight up. Every string in tune wins.
class GuitarController : public Behaviour {
 public:
  static void Describe(Type<GuitarController>& type);

  static Ref<GuitarController> Instance;

  /// A pitch that counts as in tune.
  static bool IsInTune(float pitch) { return pitch == 1 || (pitch > 0.99f && pitch < 1.02f); }
  /// The needle's angle for a pitch: 90 degrees at 0.8, upright at 1, -90 at 1.2.
  static float MapValueToAngle(float value) { return (value - 0.8f) / (0.8f - 1.2f) * 180 + 90; }

  /// After a step of a peg, with whether it changed the pitch.
  void UpdateInfoForSelectedTuner(bool swiped);
  void SetInfo(const TunerData& data);
  int SelectedIndex() const { return _selectedIndex; }

  /// Raised the first time a peg is turned while no string is chosen, so the scene can say to choose one.
  Event<> OnNoStringChosen;

 private:
  void OnFirstFrame() override;
  void Select(int index);
  void CheckForWin();
  void Skip();

  Ref<MiniGame> _minigame;
  std::vector<TunerData> _tuners;
  Ref<Label> _selectedStringName;
  Ref<Node> _arrow;
  Sprite _greenCircle;
  Sprite _redCircle;
  int _selectedIndex = -1;
  bool isWon = false;
  bool toldToChoose = false;
};

}  // namespace story::radio_station
