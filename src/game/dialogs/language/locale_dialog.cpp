/*
 * Builds the list of languages once, then keeps the buttons, the scrollbar and the selected
 * language in step. Show and the first frame both call init, and whichever comes first does the
 * work. After that a selected button reports to OnButtonSelected, which passes its index on to
 * Locale.
 */
#include "game/dialogs/language/locale_dialog.h"

#include "engine/text/locale.h"

namespace game {

void LocaleDialog::Describe(Type<LocaleDialog>& type) {
  using Self = LocaleDialog;
  type.Base<DialogOnWire>();
  type.Required("arrowDownBtn", &Self::arrowDownBtn).Required("arrowUpBtn", &Self::arrowUpBtn);
  type.Required("scrollbar", &Self::scrollbar).Required("localeBtnsGroup", &Self::localeBtnsGroup);
  type.Field("japaneseFont", &Self::japaneseFont).Field("chineseFont", &Self::chineseFont);
  type.Field("koreanFont", &Self::koreanFont);
  type.Handler("moveAndSelectLocale", &Self::moveAndSelectLocale).Handler("updateArrows", &Self::updateArrows);
}
REGISTER_COMPONENT(LocaleDialog);

// Of 5 languages, index 0 gives 1, index 1 gives 0.75 and index 4 gives 0. A list of one would
// divide by zero, so it gives 1.
float LocaleDialog::ScrollValueFor(int index, int count) {
  return count > 1 ? 1 - static_cast<float>(index) / static_cast<float>(count - 1) : 1;
}

void LocaleDialog::init() {
  if (std::exchange(isInitialized, true)) return;
  for (int index = 0; const LocaleInfo& locale : Locale::Available()) {
    localesData.emplace_back(locale.code, locale.nativeName, index++, locale.displayName);
  }
  localeToFontMap = {{"ja", japaneseFont}, {"zh", chineseFont}, {"ko", koreanFont}};

  localeBtnsGroup->Init(-1);
  for (const Ref<LocaleToggle>& button : localeBtnsGroup->ToggleButtons()) {
    // Throws if a button's index lies beyond the languages, so there must not be more buttons than
    // languages.
    const LocaleItemData& item = localesData.at(button->index());
    button->localeName->SetText(item.localeName);
    if (localeToFontMap.contains(item.localeCode)) button->localeName->font = localeToFontMap.at(item.localeCode);
  }
  // Added after Init, so nothing that Init does to the buttons can change the language through
  // this handler.
  localeBtnsGroup->OnButtonSelected.Add(this, &LocaleDialog::OnButtonSelected);
}

void LocaleDialog::Show(Action onClosed) {
  DialogOnWire::Show(false, std::move(onClosed));
  init();
  // Read afresh at each showing, as the language may have changed since the last one.
  const int current = Locale::SelectedIndex();
  localeBtnsGroup->ResetToDeselectedState();
  localeBtnsGroup->SelectButton(current);
  scrollbar->SetValue(ScrollValueFor(current, static_cast<int>(localesData.size())));
}

void LocaleDialog::OnButtonSelected(ToggleButton& btn) { Locale::Select(btn.index()); }

void LocaleDialog::moveAndSelectLocale(int dataIndex) {
  Locale::Select(dataIndex);
  updateArrows(dataIndex);
}

void LocaleDialog::updateArrows(int currentDataIndex) {
  // Of 5 languages, index 4 hides the down arrow and index 0 the up arrow. The signed size makes
  // an empty list compare with -1, which hides both.
  arrowDownBtn->node->SetActive(currentDataIndex < std::ssize(localesData) - 1);
  arrowUpBtn->node->SetActive(currentDataIndex > 0);
}

}  // namespace game
