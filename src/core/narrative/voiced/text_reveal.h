#pragma once

#include "core/core.h"
#include "engine/text/label.h"

namespace core {

enum class ShowTextMode {
  Default,                 ///< The text grows, and wraps anew as it does.
  CharacterFixedPosition,  ///< Every character appears in its final place.
};
enum class ActionMode { Linear };

struct TextRevealActionSettings {
  Event<> OnComplete;
  /// After every step, with the index reached in the text, tags included.
  Event<int> OnSymbolTyped;
  ActionMode Action_Mode = ActionMode::Linear;
};
using SharedRevealSettings = std::shared_ptr<TextRevealActionSettings>;

/// A reveal that is ready to start.
class TextRevealAction {
 public:
  using Function = std::function<RoutineHandle(SharedRevealSettings)>;

  explicit TextRevealAction(Function action) : action(std::move(action)) {}

  const Function& GetAction() const { return action; }
  void Invoke() { _actionCoroutine = action ? action(ActionSettings) : RoutineHandle(); }
  /// It never completes.
  void KillAction() { _actionCoroutine.Stop(); }

  const SharedRevealSettings ActionSettings = std::make_shared<TextRevealActionSettings>();

 private:
  Function action;
  RoutineHandle _actionCoroutine;
};
using SharedReveal = std::shared_ptr<TextRevealAction>;

/// Each returns the action that it was given.
struct TextRevealActionInitializer {
  static SharedReveal OnSymbolTyped(SharedReveal action, Callback<int> handler);
  static SharedReveal OnComplete(SharedReveal action, Action handler);
  static SharedReveal SetActionMode(SharedReveal action, ActionMode mode);
};

/// Reveals a label's text at so many seconds to a character. The label hosts the routine.
class TextRevealExtensions {
 public:
  /// The action is registered until it completes or is killed. `Invoke` starts it.
  static SharedReveal ShowText(Ref<Label> label, std::string textToShow, float durationBetweenCharacters,
                               ShowTextMode showTextMode);
  static RoutineHandle ShowTextController(Ref<Label> label, std::string text, float durationBetweenCharacters,
                                          ShowTextMode showTextMode, SharedRevealSettings actionSettings);
  static Routine ShowTextDefaultCoroutine(Ref<Label> label, std::string text, float duration,
                                          SharedRevealSettings settings);
  static Routine ShowTextCharacterPositionInitialSettedCoroutine(Ref<Label> label, std::string text, float duration,
                                                                 SharedRevealSettings settings);

  /// Stops and forgets the label's reveals. It keeps what it shows.
  static void KillActions(Ref<Label> label);
  static void AddAction(Ref<Label> label, SharedReveal action);
  static void RemoveAction(Ref<Label> label, const SharedReveal& action);
  static std::vector<SharedReveal> GetActions(Ref<Label> label);

 private:
  struct Entry {
    Ref<Label> label;
    SharedReveal action;
  };

  static inline std::vector<Entry> textActionsKeys;
};

}  // namespace core
