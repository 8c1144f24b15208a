#include "story/12_hermits_house/book/animals_order_control.h"

#include "story/12_hermits_house/book/animal_item.h"

namespace story::hermits_house {

void AnimalsOrderControl::Describe(Type<AnimalsOrderControl>& type) {
  using Self = AnimalsOrderControl;
  type.Required("_animals", &Self::_animals).Field("_OnRightOrder", &Self::_OnRightOrder);
  type.Field("_OnWrongOrder", &Self::_OnWrongOrder);
  type.Handler("AnimalClicked", &Self::AnimalClicked).Bool("IsSolved", &Self::IsSolved);
}
REGISTER_COMPONENT(AnimalsOrderControl);

void AnimalsOrderControl::AnimalClicked(int order) {
  _currOrder += std::to_string(order);
  if (_currOrder.size() < SOLUTION_ORDER.size()) return;
  if (_currOrder == SOLUTION_ORDER) {
    isSolved = true;
    _OnRightOrder.Invoke();
    return;
  }
  // Longer than the answer can only come of animals with two digits: that row is as wrong as any other.
  _currOrder.clear();
  for (const auto& animal : _animals) animal->RestartItem();
  _OnWrongOrder.Invoke();
}

}  // namespace story::hermits_house
