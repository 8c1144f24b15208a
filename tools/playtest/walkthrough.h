#pragma once

#include "playtest/monkey.h"
#include "playtest/player.h"

namespace playtest {

/// Plays a walkthrough's locations and goals, from the top again after each interruption.
class Walkthrough {
 public:
  explicit Walkthrough(Device& device) : device(device), player(device), monkey(device, player.hands) {}

  /// Launches the game and plays to the end, or throws a `Failure` that starts with the line's place.
  void Play(const std::vector<Line>& lines);

 private:
  struct Interruption {};

  void Run(const std::vector<Line>& lines);
  /// False when the location is completed already.
  bool Enter(const Line& line);
  void Pursue(const Line& goal);
  void RestartAndCompare();

  Device& device;
  Player player;
  Monkey monkey;
  std::string place;
  /// The location that the walkthrough starts in, which it may play before the release reaches it.
  std::string firstLocation;
};

}  // namespace playtest
