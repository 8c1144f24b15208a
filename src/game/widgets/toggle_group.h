#pragma once

#include "game/widgets/toggle_button.h"

namespace game {

/// Buttons of which a tap selects one at a time.
template <std::derived_from<ToggleButton> T>
class ToggleGroup : public Behaviour {
 public:
  static void Describe(Type<ToggleGroup>& type) {
    type.Field("buttons", &ToggleGroup::buttons);
    type.Field("canHaveNonSelectedButtons", &ToggleGroup::canHaveNonSelectedButtons);
    type.AfterLoad([](ToggleGroup& group) {
      if (group.buttons.empty()) group.buttons = group.node->template GetAllInChildren<T>();
    });
  }

  /// Call it once. An index that names no button selects none.
  void Init(int initialSelectedButtonIndex) {
    for (int index = 0; const Ref<T>& button : buttons) {
      button->init(index++);
      button->onClickedCallback.Add(this, &ToggleGroup::OnButtonClicked);
      button->onSelected.Add(this, &ToggleGroup::OnSelectedClicked);
      button->onDeselected.Add(this, &ToggleGroup::OnDeselectedClicked);
    }
    Setup();
    ResetToDeselectedState();
    if (initialSelectedButtonIndex >= 0 && initialSelectedButtonIndex < std::ssize(buttons)) {
      SelectButton(initialSelectedButtonIndex);
    }
  }

  const std::vector<Ref<T>>& ToggleButtons() const { return buttons; }

  /// Leaves the others as they are.
  void SelectButton(int index) { buttons.at(index)->Select(); }

  void ResetToDeselectedState() {
    for (const Ref<T>& button : buttons) button->SetToDeselectedState();
  }

  void EnableInteraction(bool enable) {
    for (const Ref<T>& button : buttons) button->EnableInteraction(enable);
  }

  /// By default all of those below it.
  std::vector<Ref<T>> buttons;
  /// Whether a tap on the selected button deselects it.
  bool canHaveNonSelectedButtons = true;
  Event<ToggleButton&> OnButtonSelected;
  Event<ToggleButton&> OnButtonDeselected;

 protected:
  /// Once the buttons are wired.
  virtual void Setup() = 0;

 private:
  void OnButtonClicked(ToggleButton& tapped) {
    if (tapped.isSelected()) {
      if (canHaveNonSelectedButtons) tapped.Deselect();
      return;
    }
    const auto former = std::ranges::find_if(buttons, [](const Ref<T>& button) { return button->isSelected(); });
    if (former != buttons.end()) (*former)->Deselect();
    tapped.Select();
  }

  void OnSelectedClicked(ToggleButton& button) { OnButtonSelected.Invoke(button); }
  void OnDeselectedClicked(ToggleButton& button) { OnButtonDeselected.Invoke(button); }
};

}  // namespace game
