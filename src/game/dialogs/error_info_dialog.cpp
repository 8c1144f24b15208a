/*
 * Binds the message label as a required field, besides what the base describes.
 */
#include "game/dialogs/error_info_dialog.h"

namespace game {

void ErrorInfoDialog::Describe(Type<ErrorInfoDialog>& type) {
  type.Base<DialogOnWire>().Required("infoText", &ErrorInfoDialog::infoText);
}
REGISTER_COMPONENT(ErrorInfoDialog);

}  // namespace game
