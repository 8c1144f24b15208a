/*
 * Binds a check box to its image and sprites and turns a tap into a question to its owner.
 */
#include "game/widgets/check_box.h"

namespace game {

void CheckBox::Describe(Type<CheckBox>& type) {
  type.Field("image", &CheckBox::image)
      .Required("stateON", &CheckBox::stateON)
      .Required("stateOFF", &CheckBox::stateOFF);
  type.Handler("clicked", &CheckBox::clicked);
  type.AfterLoad([](CheckBox& box) {
    if (!box.image) box.image = box.node->GetInChildren<Image>();
    Require(bool(box.image), "A check box needs an Image");
  });
}
REGISTER_COMPONENT(CheckBox);

void CheckBox::clicked() {
  // Without a callback a tap leaves the picture as it is.
  if (checkBoxClickedCallback) updateState(checkBoxClickedCallback());
}

}  // namespace game
