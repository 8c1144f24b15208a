#pragma once

#include <optional>

#include "engine/text/label.h"
#include "game/dialogs/language/locale_item_data.h"
#include "game/widgets/looping_carousel_view.h"

// The languages as a wheel, in place of the dialog's list. No scene uses it at present.

namespace game {

class LocaleCell : public CarouselCell<LocaleItemData> {
 public:
  static void Describe(Type<LocaleCell>& type);

  void Clicked();

  Ref<Label> localeNameTxt;
  Ref<Image> bg;
  Color defColor, selectedColor;

 protected:
  void Refresh(const LocaleItemData& item) override;
  void OnPositionUpdated(float position) override;

 private:
  std::optional<LocaleItemData> itemData;
};

class LocaleCarouselView : public LoopingCarouselView<LocaleItemData, LocaleCell> {
 public:
  static void Describe(Type<LocaleCarouselView>& type) { type.Base<LoopingCarouselView>(); }
};

}  // namespace game
