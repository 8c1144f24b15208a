#pragma once

#include "core/narrative/narrative.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"

namespace core {

/// What the typed and the voiced speech panel share. Each has a dialog style and a monolog style, is drawn for the left
/// side and mirrored for the right, and is inactive between lines. A line shown over an open one takes its place, and
/// both callbacks run when it closes: a script that waits for the first would otherwise wait for ever.
class CharacterNarrativeBase : public Behaviour, public ICharacterNarrative {
 public:
  static void Describe(Type<CharacterNarrativeBase>& type);

  Routine ShowDialogWaitForClose(Narrative narrative, bool isLeft, Action closeCallbackAction = {}) override;
  Routine ShowMonologWaitForClose(Narrative narrative, Action closeCallbackAction = {}) override;
  /// The portrait carries the skin.
  void SetSkin(CharacterSkin skin) override {}

  /// Closes the panel, runs the close callbacks, and raises `OnNarrativeHide`.
  virtual void Hide();
  void ShowIdleAnim() { OnIdleAnimShow.Invoke(); }
  void ShowSpeakingAnim() { OnSpeakingAnimShow.Invoke(); }
  bool IsOpened() const { return isOpened; }

  /// Ignores taps for a moment, so that the one which started a line does not end it.
  Routine EnableCloseButton();

 protected:
  /// Opens the panel on one side, with only that bubble and its label fading in, and no arrow.
  void Open(Ref<Renderer> bubble, Ref<Label> message, bool isLeft);

  Ref<Label> messageDialogText, messageMonologText;
  Ref<Rect> arrowDialog, arrowMonolog;
  Event<> closeCallback;
  bool isCloseButtonOn = false;

 private:
  Ref<Button> closeButton;
  Ref<Node> itemsParent;

  Ref<Renderer> shownBubble;
  RoutineHandle closeButtonDelay;
  bool isOpened = false;
};

}  // namespace core
