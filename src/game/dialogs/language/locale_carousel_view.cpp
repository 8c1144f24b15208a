/*
 * Fills the wheel's cells with languages and restyles each cell by its distance from the middle.
 * Refresh keeps a copy of the item, which Clicked later hands to the item's own action.
 */
#include "game/dialogs/language/locale_carousel_view.h"

namespace game {

void LocaleCell::Describe(Type<LocaleCell>& type) {
  type.Required("localeNameTxt", &LocaleCell::localeNameTxt).Required("bg", &LocaleCell::bg);
  type.Field("defColor", &LocaleCell::defColor).Field("selectedColor", &LocaleCell::selectedColor);
  type.Handler("Clicked", &LocaleCell::Clicked);
}
REGISTER_COMPONENT(LocaleCell);
REGISTER_COMPONENT(LocaleCarouselView);

void LocaleCell::Refresh(const LocaleItemData& item) {
  node->name = "LocLine: " + item.localeCode;
  itemData = item;
  localeNameTxt->SetText(item.localeName);
  Log::Info("Cell data: {}", item.localeName);
}

void LocaleCell::OnPositionUpdated(float position) {
  // Position 0.5 gives 0, 0.45 gives 0.1, and either end, 0 or 1, gives 1.
  const float offCentre = std::abs(2 * position - 1);
  const bool isInMiddle = offCentre < 0.1f;
  bg->color = {0, 0, 0, std::max(0.2f - offCentre, 0.0f)};
  localeNameTxt->color = isInMiddle ? selectedColor : defColor;
  localeNameTxt->size = isInMiddle ? 90 : 75;
}

void LocaleCell::Clicked() {
  if (!itemData) return;
  // A local copy stays valid even if the action refreshes this cell and so overwrites itemData.
  const LocaleItemData item = *itemData;
  Log::Info("Clicked in cell: {}", item.localeCode);
  item.OnClickedAction(item);
}

}  // namespace game
