#pragma once

#include "location/location_base.h"

namespace story::hospital {

using namespace location;

/// Lets the eggs go by a timetable: each entry is the wait before the next egg, cut short whenever no egg is left
/// once the first has gone.
class EggSpawner : public Behaviour {
 public:
  static constexpr int kEggsPerGame = 15;

  static void Describe(Type<EggSpawner>& type);

  void GameIsStarted(bool isStarted) { _gameStarted = isStarted; }
  /// Also takes away every egg of the game.
  void Stop();
  void EggDelivered() { --_eggsCountInGameplay; }
  void EggCrashed() { --_eggsCountInGameplay; }

  bool IsStarted() const { return _gameStarted; }
  int Released() const { return _index; }
  int EggsInPlay() const { return _eggsCountInGameplay; }

  /// Seconds before each egg: the first comes a moment after the countdown, to give a finger time to find the
  /// buttons, and the long waits are in step with the eggs' pace, so that one release has passed the last flap
  /// before the next reaches the first.
  std::array<float, kEggsPerGame> timings{1,     0.1f, 12.2f, 0.2f, 0.3f, 12.2f, 7.2f, 7.2f,
                                          12.0f, 0.1f, 7.2f,  7.2f, 0.1f, 12.2f, 7.2f};

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  /// The template may still be laid out in the first frame.
  Routine TakeStartPosition();
  void Release();

  Ref<Node> _parent;
  /// Stays inactive; eggs are copies of it.
  Ref<Node> _eggPrefab;

  float _time = 0;
  Vec3 _initialLocalPos{0};
  bool _gameStarted = false;
  int _index = 0;
  int _eggsCountInGameplay = 0;
};

}  // namespace story::hospital
