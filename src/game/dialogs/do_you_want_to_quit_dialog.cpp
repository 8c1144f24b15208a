/*
 * Turns a press of either button into one yes-or-no answer for the caller of Show.
 */
#include "game/dialogs/do_you_want_to_quit_dialog.h"

namespace game {

void DoYouWantToQuitDialog::Describe(Type<DoYouWantToQuitDialog>& type) {
  type.Handler("YesBtnClicked", &DoYouWantToQuitDialog::YesBtnClicked);
  type.Handler("NoBtnClicked", &DoYouWantToQuitDialog::NoBtnClicked);
}
REGISTER_COMPONENT(DoYouWantToQuitDialog);

void DoYouWantToQuitDialog::Show(Callback<bool> onClosed) {
  _onClosed = std::move(onClosed);
  node->SetActive(true);
}

void DoYouWantToQuitDialog::Answer(bool quit) {
  // Hidden before the callback runs, so a callback that shows the dialog again is not undone.
  node->SetActive(false);
  _onClosed(quit);
}

}  // namespace game
