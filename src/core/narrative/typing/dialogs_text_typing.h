#pragma once

#include "core/core.h"

namespace core {

class ITextTypingListener {
 public:
  virtual ~ITextTypingListener() = default;

  /// The characters of tags are typed too.
  virtual void OnLetterTyped(char32_t letter) = 0;
  virtual void OnPartTypingStarted(const std::string& partText) = 0;
  /// Once for each page, whether it was typed to its end or a tap finished it.
  virtual void OnPartTypingFinished(const std::string& partMessage) = 0;
  /// The tap after the last page has come, or there was nothing to type.
  virtual void OnTypingOver() = 0;
};

/// Types pages letter by letter. One tap finishes a page, and the next turns it.
class DialogsTextTyping : public Behaviour {
 public:
  static void Describe(Type<DialogsTextTyping>& type);

  /// What was being typed stops without a word. Empty pages are skipped.
  void StartTyping(std::vector<std::string> texts, Ref<ITextTypingListener> listener);
  void skipOrClose() { isClickedToStartNewText = true; }

  float typeCharInterval = 0.04f;  ///< Seconds.
  bool isClickedToStartNewText = false;

 private:
  Routine startTypingRoutine(std::vector<std::string> texts, Ref<ITextTypingListener> listener);

  RoutineHandle typingRoutine;
};

}  // namespace core
