#pragma once

#include "game/game_base.h"
#include "location/gestures/click_catcher.h"

namespace game {

/// Lifts a found code out of the scene: an enlarged copy grows from it over a dark ground, and glows.
class CodeItemFX : public Behaviour {
 public:
  static constexpr const char* BURN_FX_PROP = "_T";

  static void Describe(Type<CodeItemFX>& type);

  void showFX(Action finished);
  void clicked() {}

 private:
  Routine Play();

  Ref<SpriteRenderer> originCI;
  /// The copy, as it is to stand in the end. It has the material `Burn`.
  Ref<SpriteRenderer> codeItemTr;
  Ref<SpriteRenderer> darkBg;
  float darkBgTransparency = 0.75f;
  std::vector<Ref<Node>> objectToDisable;
  Ref<location::ClickCatcher> clickCatcher;
  AudioClip showEffectSound;
  Action onFXFinished;
};

}  // namespace game
