/*
 * Styles a language's button as selected or not, in colours that its group holds. The group's
 * Setup hands them to each button, which records its label's size at the same time. ShowState
 * relies on both, so Setup has to come first.
 */
#include "game/dialogs/language/locale_toggle.h"

namespace game {
namespace {

constexpr float kSelectedScale = 1.07f;

}  // namespace

void LocaleToggle::Describe(Type<LocaleToggle>& type) {
  type.Base<ToggleButton>().Required("localeName", &LocaleToggle::localeName).Field("tick", &LocaleToggle::tick);
}
REGISTER_COMPONENT(LocaleToggle);

void LocaleToggle::Setup(Color selectedColor, Color deselectedColor) {
  textSelectedColor = selectedColor;
  textDeselectedColor = deselectedColor;
  // ShowState works from this record and not from the current size, so repeated selection does not
  // add up: 50 grows to 53.5 and returns to 50.
  fontSize = localeName->size;
  localeName->color = kWhite;
}

void LocaleToggle::ShowState(bool isChosen) {
  localeName->bold = isChosen;
  localeName->color = isChosen ? textSelectedColor : textDeselectedColor;
  localeName->size = isChosen ? kSelectedScale * fontSize : fontSize;
  if (tick) tick->SetActive(isChosen);
}

void LocaleToggleGroup::Describe(Type<LocaleToggleGroup>& type) {
  type.Base<ToggleGroup<LocaleToggle>>();
  type.Required("textSelectedColor", &LocaleToggleGroup::textSelectedColor);
  type.Required("textDeselectedColor", &LocaleToggleGroup::textDeselectedColor);
}
REGISTER_COMPONENT(LocaleToggleGroup);

void LocaleToggleGroup::Setup() {
  for (const Ref<LocaleToggle>& button : buttons) button->Setup(textSelectedColor, textDeselectedColor);
}

}  // namespace game
