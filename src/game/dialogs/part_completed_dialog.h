#pragma once

#include <optional>

#include "core/config/game_config.h"
#include "engine/text/label.h"
#include "game/dialogs/dialog_on_wire.h"

namespace game {

/// A chapter's cover with its closing words, or with the promise of a chapter that is still to come.
class PartCompletedDialog : public DialogOnWire {
 public:
  static void Describe(Type<PartCompletedDialog>& type);

  void SetupForPartCompletion(const PartInfo& info, bool isDialogComplete);
  void OnFacebookClicked();
  void OnInstagramClicked();

  Ref<Image> locationIcon;
  Ref<Label> titleText, partOverText, partReadyText;

 private:
  void SetupForPartCompletion(const PartInfo& info);
  void SetupForComingSoon(const PartInfo& info);

  std::optional<PartInfo> _partInfo;
};

class Part_1_OverDialog : public DialogOnWire {
 public:
  static void Describe(Type<Part_1_OverDialog>& type) { type.Base<DialogOnWire>(); }
};

}  // namespace game
