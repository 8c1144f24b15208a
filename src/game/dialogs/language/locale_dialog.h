#pragma once

#include <map>

#include "game/dialogs/dialog_on_wire.h"
#include "game/dialogs/language/locale_item_data.h"
#include "game/dialogs/language/locale_toggle.h"

namespace game {

/// Lists the languages by their own names. A tap changes the language at once, and the dialog stays open.
class LocaleDialog : public DialogOnWire {
 public:
  static void Describe(Type<LocaleDialog>& type);

  /// Where the list must stand to show that language: 1 is its top.
  static float ScrollValueFor(int index, int count);

  using DialogOnWire::Show;
  void Show(Action onClosed) override;
  void OnFirstFrame() override { init(); }

  void OnButtonSelected(ToggleButton& btn);
  void moveAndSelectLocale(int dataIndex);
  void updateArrows(int currentDataIndex);

  Ref<Button> arrowDownBtn, arrowUpBtn;
  Ref<Scrollbar> scrollbar;
  /// Button i stands for language i of `Locale::Available`.
  Ref<ToggleGroup<LocaleToggle>> localeBtnsGroup;
  Font japaneseFont, chineseFont, koreanFont;

 private:
  void init();

  std::vector<LocaleItemData> localesData;
  bool isInitialized = false;
  std::map<std::string, Font> localeToFontMap;
};

}  // namespace game
