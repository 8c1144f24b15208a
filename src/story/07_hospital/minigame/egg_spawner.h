#pragma once

#include "location/location_base.h"

namespace story::hospital {

using namespace location;

/// Lets the eggs go by a timetable: each entry is the wait before the next egg, cut short whenever no egg is left.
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

  /// Seconds before each egg.
  std::array<float, kEggsPerGame> timings{0, 0.1f, 10.2f, 0.2f, 0.3f, 10.2f, 6, 6, 10, 0.1f, 6, 6, 0.1f, 10.2f, 6};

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
