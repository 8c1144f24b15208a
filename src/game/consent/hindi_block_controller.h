#pragma once

#include "engine/text/label.h"
#include "game/game_base.h"

namespace game {

/// The Hindi description, laid out by hand round a label of its own for the company's name, which a legacy font could
/// not write.
class HindiBlockController : public Behaviour {
 public:
  static void Describe(Type<HindiBlockController>& type);

  /// Shows the block that has room for the name.
  void SetCompanyName(const std::string& companyName);

 private:
  Ref<Node> shortCompanyNameBlock;
  Ref<Node> longCompanyNameBlock;
  Ref<Label> shortCompanyNameTextView;
  Ref<Label> longCompanyNameTextView;
};

/// Gives its label the legacy Hindi font, if there is one, and converts the words for it.
class hindiGlyph : public Behaviour {
 public:
  static void Describe(Type<hindiGlyph>& type) { type.Needs<Label>(); }

 private:
  void OnFirstFrame() override;
};

}  // namespace game
