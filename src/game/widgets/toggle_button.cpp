/*
 * Passes a button's clicks to `onClickedCallback` without changing its own state, while `Select`
 * and `Deselect` change the flag, then the look, and tell their listeners last.
 */
#include "game/widgets/toggle_button.h"

namespace game {

void ToggleButton::init(int indexInGroup) {
  button = node->Get<Button>();
  groupIndex = indexInGroup;
  button->onClick.Add(this, &ToggleButton::OnButtonClicked);
}

void ToggleButton::Select() {
  SetToSelectedState();
  onSelected.Invoke(*this);
}

void ToggleButton::Deselect() {
  SetToDeselectedState();
  onDeselected.Invoke(*this);
}

void ToggleButton::SetToSelectedState() {
  selected = true;
  UpdateSelectedState();
}

void ToggleButton::SetToDeselectedState() {
  selected = false;
  UpdateDeselectedState();
}

}  // namespace game
