#pragma once

#include "core/config/names.h"
#include "core/core.h"
#include "core/sound/sound_info.h"

namespace core {

/// One line of speech. With a voice-over it is revealed in step with the voice; without, it is typed.
struct Narrative {
  std::string Message;  ///< In the player's language; may hold tags.
  std::optional<SoundInfo> VoiceOver;
};

/// How the main character speaks. The callback runs once, when the player has closed the line.
class ICharacterNarrative {
 public:
  virtual ~ICharacterNarrative() = default;

  virtual void ShowDialog(Narrative narrative, bool isLeft, Action closeCallbackAction = {}) = 0;
  virtual Routine ShowDialogWaitForClose(Narrative narrative, bool isLeft, Action closeCallbackAction = {}) = 0;
  /// Always on the left.
  virtual void ShowMonolog(Narrative narrative, Action closeCallbackAction = {}) = 0;
  virtual Routine ShowMonologWaitForClose(Narrative narrative, Action closeCallbackAction = {}) = 0;
  virtual void SetSkin(CharacterSkin skin) = 0;

  /// Only the panels raise these.
  Event<> OnNarrativeHide;
  Event<> OnIdleAnimShow;
  Event<> OnSpeakingAnimShow;
};

using NarrativeClosedDelegate = Action;

/// A speech cloud, or one of the two bodies that show its lines.
class INarrativeCloud {
 public:
  virtual ~INarrativeCloud() = default;

  virtual void Show(Narrative narrative, NarrativeClosedDelegate closedCallback = {}) = 0;
  virtual Routine ShowWaitForClose(Narrative narrative) = 0;
  /// The player has tapped.
  virtual void OverallColliderClicked() = 0;
  virtual void CloseNarrative() = 0;
};

}  // namespace core
