/*
 * Declares the typed speech panel, which listens to its typing component and keeps the style of
 * the line on show, so that each typing callback reaches the right bubble, label and arrow.
 */
#pragma once

#include "core/narrative/panels/character_narrative_base.h"
#include "core/narrative/typing/dialogs_text_typing.h"
#include "core/narrative/typing/typed_page.h"
#include "engine/ui/image.h"

namespace core {

/// The panel that types a line without a voice, page by page.
class CharacterNarrative : public CharacterNarrativeBase, public ITextTypingListener {
 public:
  static constexpr int MAX_LETTERS_COUNT_IN_MESSAGE = 70;

  static void Describe(Type<CharacterNarrative>& type);

  void ShowDialog(Narrative narrative, bool isLeft, Action closeCallbackAction = {}) override;
  void ShowMonolog(Narrative narrative, Action closeCallbackAction = {}) override;
  void narrativeButtonClicked();

  void OnLetterTyped(char32_t letter) override { page.TypeLetter(); }
  void OnPartTypingStarted(const std::string& partText) override;
  void OnPartTypingFinished(const std::string& partMessage) override;
  void OnTypingOver() override;

 private:
  // The parts that differ between a dialog and a monolog. ShowDialog and ShowMonolog each fill
  // one, and the rest of the class need not know which kind of line is open.
  struct Style {
    Ref<Image> cloud;
    Ref<Label> message;
    Ref<Label> fontSizeFitter;
    Ref<Rect> arrow;
    // The arrow's resting height, to which RestArrow returns it.
    float arrowOriginY = 0;
  };

  void ShowNarrative(const Narrative& narrative, Style style, bool isLeft, Action closeCallbackAction);
  void RestArrow();

  Ref<DialogsTextTyping> dialogsTextTyping;
  Ref<Image> cloudDialog, cloudMonolog;
  Ref<Label> dialogFontSizeFitter, monologFontSizeFitter;
  float arrowDialogOriginY = 0, arrowMonologOriginY = 0;

  // Its references are empty until the first line is shown.
  Style current;
  TypedPage page;
  // Kept so that RestArrow can stop the bounce when a page starts or the typing ends.
  Tween arrowBounce;
};

}  // namespace core
