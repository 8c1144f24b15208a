#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/hands.h"

namespace playtest {

/// Carries out steps as a patient person would: waits for things, clears away what pops up, and finds the way.
class Player {
 public:
  explicit Player(Device& device) : device(device), hands(device) {}

  /// What the standing lines of a walkthrough have taught.
  struct Knowledge {
    std::vector<Line> ways;
    std::vector<std::string> places;
    std::vector<Line> containers;
    std::vector<std::string> nuisances;
    std::string location;
  } knows;

  /// False when the line is not a standing one.
  bool Learn(const Line& line);
  /// The step is given up once `isDone`, and with `insist` it is repeated until then.
  void Do(const Line& step, const std::function<bool()>& isDone = {}, bool insist = false);
  /// Throws, saying `what`, when the wait is too long.
  void Await(const std::function<bool()>& condition, const std::function<std::string()>& what);
  void Go(const std::string& place, const std::function<bool()>& isDone = {});

  Device& device;
  Hands hands;

 private:
  bool WaitFor(const std::function<bool()>& condition, double seconds);
  void Act(const Line& step, const std::function<bool()>& isDone);
  void Touch(const Line& step, const std::function<bool()>& isDone);
  std::optional<Vec2> RestingPoint(const Ref<Node>& node);
  bool DismissNuisance();
  void BringOut(const Ref<Node>& node);

  std::string Filled(std::string name) const;
  std::string CurrentPlace() const;
  std::string PlaceOf(const Line& step) const;
  const Line* FirstWay(const std::string& from, const std::string& to) const;
  void ShootSurroundings(Ref<Node> node);
  void ShotOnce(const std::string& name);
};

}  // namespace playtest
