#pragma once

#include "core/narrative/narrative.h"
#include "core/narrative/typing/dialogs_text_typing.h"
#include "core/narrative/typing/typed_page.h"

namespace core {

/// The body of a cloud that types a line without a voice, page by page.
class NarrativeCloudTouchToType : public Behaviour, public ITextTypingListener, public INarrativeCloud {
 public:
  static constexpr int MAX_LETTERS_COUNT = 80;

  static void Describe(Type<NarrativeCloudTouchToType>& type);

  void Show(Narrative narrative, NarrativeClosedDelegate closedCallback = {}) override;
  void Show(const std::string& message, NarrativeClosedDelegate closedCallback = {});
  Routine ShowWaitForClose(Narrative narrative) override { return ShowWaitForClose(std::move(narrative.Message)); }
  Routine ShowWaitForClose(std::string message);
  void OverallColliderClicked() override { dialogsTextTyping->skipOrClose(); }
  /// Runs the line's callback too, so that nobody is left waiting.
  void CloseNarrative() override;

  void OnLetterTyped(char32_t letter) override { page.TypeLetter(); }
  void OnPartTypingStarted(const std::string& partText) override;
  void OnPartTypingFinished(const std::string& partMessage) override;
  void OnTypingOver() override { CloseNarrative(); }

  /// The tails at the bubble's corners.
  Ref<Node> RightUp, LeftUp, LeftDown, RightDown;

 private:
  void OnFirstFrame() override;

  Ref<DialogsTextTyping> dialogsTextTyping;
  Ref<Label> messageText;
  Ref<Label> messageFontCorrector;

  NarrativeClosedDelegate closedCallback;
  TypedPage page;
};

}  // namespace core
