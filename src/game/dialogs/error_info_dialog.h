/*
 * A dialog that adds one thing to its base: a message label whose text callers set.
 */
#pragma once

#include "engine/text/label.h"
#include "game/dialogs/dialog_on_wire.h"

namespace game {

class ErrorInfoDialog : public DialogOnWire {
 public:
  static void Describe(Type<ErrorInfoDialog>& type);

  void SetInfoMessage(const std::string& message) { infoText->SetText(message); }

  Ref<Label> infoText;
};

}  // namespace game
