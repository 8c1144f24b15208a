#pragma once

#include "core/narrative/narrative.h"

namespace core {

class CharacterNarrativeAnimation;

/// Picks the panel for each line, lowers the music under it, and shows the portrait as the panel reports.
class CharacterNarrativeController : public Object, public ICharacterNarrative {
 public:
  CharacterNarrativeController(Ref<ICharacterNarrative> characterNarrative,
                               Ref<ICharacterNarrative> characterNarrativeScrollable,
                               std::vector<Ref<CharacterNarrativeAnimation>> charAnims);

  void ShowDialog(Narrative narrative, bool isLeft, Action closeCallbackAction = {}) override;
  Routine ShowDialogWaitForClose(Narrative narrative, bool isLeft, Action closeCallbackAction = {}) override;
  void ShowMonolog(Narrative narrative, Action closeCallbackAction = {}) override;
  Routine ShowMonologWaitForClose(Narrative narrative, Action closeCallbackAction = {}) override;
  /// A skin that no portrait lists keeps the present one.
  void SetSkin(CharacterSkin characterSkin) override;
  bool IsLineOpen() const { return openLines > 0; }

 private:
  /// Readies the stage for a line, and returns the panel to show it in.
  ICharacterNarrative& Open(const Narrative& narrative, bool isLeft);
  /// What the panel is to call when the line closes.
  Action Closing(Action then, bool restoresMusic);

  void CharOnIdleAnimShow();
  void CharOnSpeakingAnimShow();
  void OnCharacterNarrativeHide();
  void HideCurrentCharacterAnim();

  Ref<ICharacterNarrative> _characterNarrative;
  Ref<ICharacterNarrative> _characterNarrativeScrollable;
  std::vector<Ref<CharacterNarrativeAnimation>> _charAnims;
  Ref<CharacterNarrativeAnimation> _currentCharacterAnim;
  CharacterSkin _skin = CharacterSkin::DalvoDefault;
  bool isShowingOnLeftSide = true;
  /// In both panels, with those that were shown over and still have their callbacks to run.
  int openLines = 0;
};

}  // namespace core
