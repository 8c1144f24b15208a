#pragma once

#include "game/game_base.h"

namespace game {

/// One button of a `ToggleGroup`. A subclass gives the two states their look.
class ToggleButton : public Behaviour {
 public:
  static void Describe(Type<ToggleButton>& type) { type.Needs<Button>(); }

  void init(int indexInGroup);

  bool isSelected() const { return selected; }
  int index() const { return groupIndex; }

  void Select();
  void Deselect();
  /// The same without events.
  void SetToSelectedState();
  void SetToDeselectedState();

  void EnableInteraction(bool enable) { button->SetInteractable(enable); }

  Event<ToggleButton&> onClickedCallback;
  Event<ToggleButton&> onSelected;
  Event<ToggleButton&> onDeselected;

 protected:
  virtual void UpdateSelectedState() = 0;
  virtual void UpdateDeselectedState() = 0;

  Ref<Button> button;

 private:
  void OnButtonClicked() { onClickedCallback.Invoke(*this); }

  bool selected = false;
  int groupIndex = 0;
};

}  // namespace game
