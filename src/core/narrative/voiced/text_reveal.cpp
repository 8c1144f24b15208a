/*
 * Reveals a text in a label over time, and keeps one list for all labels of the reveals that are
 * registered. ShowText only builds and registers an action; handlers are then added to its
 * settings, and invoking it starts a routine on the label. Both modes share one timing loop and
 * differ in how they bring up a character. An entry leaves the list when its reveal completes or
 * is killed, or when a later registration finds its label gone.
 */
#include "core/narrative/voiced/text_reveal.h"

#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace core {
namespace {

/// The timing of both modes. `show(index)` brings the label up to a character that is not part of a tag.
Routine Reveal(Ref<Label> label, std::string text, float duration, SharedRevealSettings settings,
               std::function<void(int)> show) {
  // Indexes count the characters of tags as well. A text of one character or none skips the loop,
  // and is set and completed at once.
  const int last = utf8::Length(text) - 1;
  const std::vector<MarkedCharacter> printed = ParseMarkup(text);
  // Starting with a full duration makes the first step fall on the next frame.
  float elapsed = duration;
  for (int index = 0; index < last;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    if (elapsed < duration) continue;
    // A slow frame takes several steps and keeps the remainder: with a duration of 0.05, an
    // elapsed time of 0.12 advances by two and leaves 0.02. Handlers are told only the last index
    // of such a batch.
    for (; elapsed >= duration && index < last; elapsed -= duration) ++index;
    // Default mode cuts the text at the index, so skipping those inside a tag keeps a half-written
    // tag off the label. The search relies on `printed` being in order of `source`.
    if (std::ranges::binary_search(printed, index, {}, &MarkedCharacter::source)) show(index);
    settings->OnSymbolTyped.Invoke(index);
  }
  // Needed because the last index may belong to a tag, in which case no step above has brought up
  // the whole text.
  label->SetText(text);
  settings->OnComplete.Invoke();
}

}  // namespace

SharedReveal TextRevealActionInitializer::OnSymbolTyped(SharedReveal action, Callback<int> handler) {
  action->ActionSettings->OnSymbolTyped.Add(handler);
  return action;
}

SharedReveal TextRevealActionInitializer::OnComplete(SharedReveal action, Action handler) {
  action->ActionSettings->OnComplete.Add(handler);
  return action;
}

SharedReveal TextRevealActionInitializer::SetActionMode(SharedReveal action, ActionMode mode) {
  action->ActionSettings->Action_Mode = mode;
  return action;
}

SharedReveal TextRevealExtensions::ShowText(Ref<Label> label, std::string textToShow, float durationBetweenCharacters,
                                            ShowTextMode showTextMode) {
  // The arguments are captured by copy, because the action is invoked after this call has
  // returned.
  const auto action = std::make_shared<TextRevealAction>([=](SharedRevealSettings settings) {
    return ShowTextController(label, textToShow, durationBetweenCharacters, showTextMode, std::move(settings));
  });
  AddAction(label, action);
  // The handler is kept in the action's own settings, so a shared pointer in it would form a cycle
  // and the action would never be freed.
  return TextRevealActionInitializer::OnComplete(
      action, {label, [label, weak = std::weak_ptr(action)] { RemoveAction(label, weak.lock()); }});
}

RoutineHandle TextRevealExtensions::ShowTextController(Ref<Label> label, std::string text, float duration,
                                                       ShowTextMode showTextMode, SharedRevealSettings settings) {
  switch (showTextMode) {
    case ShowTextMode::Default:
      return label->StartRoutine(ShowTextDefaultCoroutine(label, text, duration, settings));
    case ShowTextMode::CharacterFixedPosition:
      return label->StartRoutine(ShowTextCharacterPositionInitialSettedCoroutine(label, text, duration, settings));
  }
  return {};
}

Routine TextRevealExtensions::ShowTextDefaultCoroutine(Ref<Label> label, std::string text, float duration,
                                                       SharedRevealSettings settings) {
  const auto show = [label, text](int index) { label->SetText(utf8::Substring(text, 0, index + 1)); };
  return Reveal(label, text, duration, settings, show);
}

Routine TextRevealExtensions::ShowTextCharacterPositionInitialSettedCoroutine(Ref<Label> label, std::string text,
                                                                              float duration,
                                                                              SharedRevealSettings settings) {
  // The rest is hidden by count. A clear colour laid over it would be undone by the text's own colour tags.
  label->SetText(text);
  label->visibleCount = 0;
  const auto show = [label](int index) { label->visibleCount = label->CharactersBefore(index); };
  co_await Reveal(label, text, duration, settings, show);
}

void TextRevealExtensions::KillActions(Ref<Label> label) {
  // GetActions returns a copy, so entries can be erased during the loop. They are erased here
  // because the handler that does it otherwise runs only when a reveal reaches its end.
  for (const SharedReveal& action : GetActions(label)) {
    action->KillAction();
    RemoveAction(label, action);
  }
}

void TextRevealExtensions::AddAction(Ref<Label> label, SharedReveal action) {
  // A reveal whose label is gone can no longer complete and remove itself, so such entries are
  // swept out at each registration.
  std::erase_if(textActionsKeys, [](const Entry& entry) { return !entry.label; });
  textActionsKeys.push_back({label, std::move(action)});
}

void TextRevealExtensions::RemoveAction(Ref<Label> label, const SharedReveal& action) {
  std::erase_if(textActionsKeys, [&](const Entry& entry) { return entry.label == label && entry.action == action; });
}

std::vector<SharedReveal> TextRevealExtensions::GetActions(Ref<Label> label) {
  std::vector<SharedReveal> actions;
  for (const Entry& entry : textActionsKeys) {
    if (entry.label == label) actions.push_back(entry.action);
  }
  return actions;
}

}  // namespace core
