/*
 * Counts delivered eggs, lighting one pip for each in list order, while the label shows the same
 * number. The tenth delivery also reports the win to the egg catcher, whereas a skip fills the bar
 * and reports nothing.
 */
#include "story/07_hospital/minigame/eggs_progress_bar.h"

#include "story/07_hospital/minigame/egg_catcher_control.h"

namespace story::hospital {

void EggsProgressBar::Describe(Type<EggsProgressBar>& type) {
  using Self = EggsProgressBar;
  type.Required("_progress", &Self::_progress).Required("_countText", &Self::_countText);
  type.Handler("Skip", &Self::Skip).Handler("ResetProgress", &Self::ResetProgress);
  type.Check([](Self& self) { Require(self._progress.size() == kEggsToWin, "it needs a pip for each of ten eggs"); });
}
REGISTER_COMPONENT(EggsProgressBar);

void EggsProgressBar::EggIsDelivered() {
  // An egg that lands after the tenth has nowhere to show.
  if (_count >= std::ssize(_progress)) return;
  // The count before its increment is the index: the first egg lights pip 0 and the tenth pip 9.
  _progress.at(_count)->SetActive(true);
  ++_count;
  ShowCount();
  if (_count == kEggsToWin && EggCatcherControl::Instance) EggCatcherControl::Instance->Win();
}

void EggsProgressBar::ResetProgress() {
  _count = 0;
  ShowCount();
  for (const auto& pip : _progress) pip->SetActive(false);
}

void EggsProgressBar::Skip() {
  _count = kEggsToWin;
  ShowCount();
  for (const auto& pip : _progress) pip->SetActive(true);
}

void EggsProgressBar::ShowCount() { _countText->SetText(std::to_string(_count)); }

}  // namespace story::hospital
