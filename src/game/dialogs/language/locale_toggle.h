#pragma once

#include "engine/text/label.h"
#include "game/widgets/toggle_group.h"

namespace game {

/// A language's button, whose name stands out while it is selected.
class LocaleToggle : public ToggleButton {
 public:
  static void Describe(Type<LocaleToggle>& type);

  void Setup(Color selectedColor, Color deselectedColor);

  Ref<Label> localeName;
  /// Optional; shown while it is selected.
  Ref<Node> tick;

 protected:
  void UpdateSelectedState() override { ShowState(true); }
  void UpdateDeselectedState() override { ShowState(false); }

 private:
  void ShowState(bool isChosen);

  Color textSelectedColor, textDeselectedColor;
  /// The label's own size.
  float fontSize = 0;
};

class LocaleToggleGroup : public ToggleGroup<LocaleToggle> {
 public:
  static void Describe(Type<LocaleToggleGroup>& type);

  Color textSelectedColor, textDeselectedColor;

 protected:
  void Setup() override;
};

}  // namespace game
