/*
 * Feeds pages to a listener one character at a time, from a single routine that a new start
 * replaces. Taps only set a flag, which the routine reads before each letter and again while it
 * waits at the end of a page. The flag is cleared before both phases, so a tap counts for one of
 * them only.
 */
#include "core/narrative/typing/dialogs_text_typing.h"

#include "engine/text/utf8.h"

namespace core {

void DialogsTextTyping::Describe(Type<DialogsTextTyping>& type) {
  type.Field("typeCharInterval", &DialogsTextTyping::typeCharInterval);
  type.Handler("skipOrClose", &DialogsTextTyping::skipOrClose);
}
REGISTER_COMPONENT(DialogsTextTyping);

void DialogsTextTyping::StartTyping(std::vector<std::string> texts, Ref<ITextTypingListener> listener) {
  typingRoutine.Stop();
  typingRoutine = StartRoutine(startTypingRoutine(std::move(texts), listener));
}

Routine DialogsTextTyping::startTypingRoutine(std::vector<std::string> texts, Ref<ITextTypingListener> listener) {
  co_await Seconds(0.4);
  const float interval = typeCharInterval;
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    isClickedToStartNewText = false;
    listener->OnPartTypingStarted(text);
    for (const char32_t letter : utf8::Decode(text)) {
      if (isClickedToStartNewText) break;
      listener->OnLetterTyped(letter);
      co_await Seconds(interval);
    }
    listener->OnPartTypingFinished(text);
    // Without this, the tap that cut the page short would also turn it.
    isClickedToStartNewText = false;
    co_await Until([this] { return isClickedToStartNewText; });
  }
  listener->OnTypingOver();
}

}  // namespace core
