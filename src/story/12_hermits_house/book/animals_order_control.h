#pragma once

#include "location/location_base.h"

namespace story::hermits_house {

using namespace location;

class AnimalItem;

/// The pop-up page of the children's book: its animals must be tapped in one order. Each reports its number when it
/// has reached its place; a wrong row of four sends them all back.
class AnimalsOrderControl : public Behaviour {
 public:
  static void Describe(Type<AnimalsOrderControl>& type);

  /// An animal's number, written after those before it.
  void AnimalClicked(int order);

  const std::string& CurrentOrder() const { return _currOrder; }
  bool IsSolved() const { return isSolved; }

  static constexpr std::string_view SOLUTION_ORDER = "8790";

  std::vector<Ref<AnimalItem>> _animals;
  Event<> _OnRightOrder;
  /// A full row in the wrong order, as the animals go back.
  Event<> _OnWrongOrder;

 private:
  void OnFirstFrame() override { _currOrder.clear(); }

  std::string _currOrder;
  bool isSolved = false;
};

}  // namespace story::hermits_house
