#pragma once

#include "location/items/item_def_click.h"
#include "location/mini_game/mini_game.h"
#include "location/utilities/sound_actions.h"

namespace story::radio_station {

using namespace location;

/// The microphone's level meter: each push moves the needle up, and it sinks back slowly. The hidden object comes out
/// when the needle first reaches the last light, and stays out.
class MicrophoneControl : public Behaviour {
 public:
  static void Describe(Type<MicrophoneControl>& type);

  /// One push of the level.
  void Clicked();
  bool IsSkipped() const { return _skiped; }

  /// How far a push moves the needle, in local units.
  Vec3 offsetFromClick{0.5f, 0, 0};
  float _maxRightXPosition = 1.12f;
  /// Local units a second on the way back.
  float _returnSpeed = 0.1f;

 private:
  static constexpr float kSkipSeconds = 1.5f;

  void OnFirstFrame() override;
  void Skip();
  void UpdateLights();
  Vec3 TopPosition() const { return {_maxRightXPosition, _initialLocalPosition.y, _initialLocalPosition.z}; }

  Ref<Node> _findable;
  Ref<MiniGame> _miniGame;
  Ref<ItemDefClick> _powerBtn;
  /// Light i comes on at threshold i.
  std::vector<Ref<Node>> _lights;
  std::vector<Ref<Node>> _positions;
  Ref<Node> _arrow;
  Ref<SoundPlayActionUtility> _highLevelSound;
  Vec3 _initialLocalPosition{0};
  Tween _moveBackTween;
  bool _skiped = false;
};

}  // namespace story::radio_station
