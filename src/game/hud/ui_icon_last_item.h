#pragma once

#include "engine/text/label.h"
#include "game/game_base.h"
#include "game/hud/ui_item_clickable.h"
#include "game/startup/game_general_texts.h"

namespace game {

/// The note that asks for the clue. A hand pushes it up into the bottom bar once everything else is found.
class UIIconLastItem : public Behaviour, public IUIItemClickable {
 public:
  static constexpr float HINT_MOVE_UP_DURATION = 1;
  static constexpr float HAND_ANIM_DURATION = 0.6f;
  static constexpr float showHintPanelAnimDuration = HINT_MOVE_UP_DURATION + HAND_ANIM_DURATION;

  static void Describe(Type<UIIconLastItem>& type);
  void Construct(GameGeneralTexts& generalTexts) { _generalTexts = &generalTexts; }

  void SetUp(int itemIndex, const Sprite& handSprite);
  void Show(float bottomPanelHeight);
  void Hide();
  void clicked() { onIconSelected.Invoke(this); }

  int GetItemIndex() const override { return index; }
  void ClickOnItem() override { clicked(); }
  bool IsLastElement() const override { return true; }

  Event<Ref<IUIItemClickable>> onIconSelected;

 private:
  Ref<Label> findClueText;
  Ref<Rect> tr, hand;
  Ref<Image> handSr;
  /// Anchored heights: of the note out of sight, and of the hand while it holds the note.
  float hiddenAnchoresPosition = 0;
  float handTopPos = 0;

  int index = 0;
  GameGeneralTexts* _generalTexts = nullptr;
};

}  // namespace game
