#pragma once

#include <array>

#include "core/narrative/character_narrative_controller.h"
#include "core/narrative/clouds/narrative_cloud.h"

namespace core {

class CharacterNarrative;
class CharacterNarrativeBase;
class CharacterNarrative_Scrollable;

/// The way to make the main character speak. Nothing queues: show one line at a time, and set a skin before the first.
class NarrativeProvider : public Object, public ICharacterNarrative {
 public:
  NarrativeProvider(Ref<CharacterNarrative> characterNarrative,
                    Ref<CharacterNarrative_Scrollable> characterNarrativeScrollable,
                    std::vector<Ref<CharacterNarrativeAnimation>> charAnims);
  /// With the panels and portraits under an object made from the template `NarrativePanels`.
  explicit NarrativeProvider(const Node& panels);

  void SetSkin(CharacterSkin characterSkin) override { _narrativeController.SetSkin(characterSkin); }
  /// The main character's; clouds do not count.
  bool IsLineOpen() const { return _narrativeController.IsLineOpen(); }

  void ShowMonolog(Narrative narrative, Action closeCallbackAction = {}) override;
  Routine ShowMonologWaitForClose(Narrative narrative, Action closeCallbackAction = {}) override;
  void ShowDialog(Narrative narrative, bool isLeft, Action closeCallbackAction = {}) override;
  Routine ShowDialogWaitForClose(Narrative narrative, bool isLeft, Action closeCallbackAction = {}) override;

  /// Closes the line that is open, if one is, as the player's last tap would.
  void CloseOpenLine();

  /// A line of dialog.
  void ShowCurrentNarrative(Narrative narrative, Action onCompleted, bool isLeft);
  Routine ShowCurrentNarrativeWaiting(Narrative narrative, bool isLeft);

  /// The main character and the cloud take turns. Unless told otherwise, the main character stands on the right.
  Routine MakeConversation(Ref<NarrativeCloud> cloud, bool mainCharSpeaksFirst, bool speaksFromLeft, Action OnFinished,
                           std::vector<Narrative> narratives);
  Routine MakeConversation(Ref<NarrativeCloud> cloud, bool mainCharSpeaksFirst, bool speaksFromLeft,
                           std::vector<Narrative> narratives);
  Routine MakeConversation(Ref<NarrativeCloud> cloud, bool mainCharSpeaksFirst, Action OnFinished,
                           std::vector<Narrative> narratives);
  Routine MakeConversation(Ref<NarrativeCloud> cloud, bool mainCharSpeaksFirst, std::vector<Narrative> narratives);
  /// Two clouds take turns.
  Routine MakeConversation(Ref<NarrativeCloud> cloud_1, Ref<NarrativeCloud> cloud_2, std::vector<Narrative> narratives);

 private:
  CharacterNarrativeController _narrativeController;
  std::array<Ref<CharacterNarrativeBase>, 2> speechPanels;
};

}  // namespace core
