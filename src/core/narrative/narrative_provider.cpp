/*
 * Gives scripts one entry point for the main character's speech and for conversations with clouds.
 * Single lines go to the controller, which works with the same two panels that are kept here for
 * CloseOpenLine. The waiting versions finish when the line is closed, and MakeConversation builds
 * on that: it awaits each line before it shows the next, so two lines of one conversation are
 * never started together.
 */
#include "core/narrative/narrative_provider.h"

#include "core/narrative/panels/character_narrative.h"
#include "core/narrative/panels/character_narrative_animation.h"
#include "core/narrative/panels/character_narrative_scrollable.h"
#include "core/sound/sound_manager.h"

namespace core {

// The panel references are copied and not moved, because speechPanels is initialised after the
// controller and needs them as well. Only the portraits, used once, are moved.
NarrativeProvider::NarrativeProvider(Ref<CharacterNarrative> characterNarrative,
                                     Ref<CharacterNarrative_Scrollable> characterNarrativeScrollable,
                                     std::vector<Ref<CharacterNarrativeAnimation>> charAnims)
    : _narrativeController(characterNarrative, characterNarrativeScrollable, std::move(charAnims)),
      speechPanels{characterNarrative, characterNarrativeScrollable} {}

NarrativeProvider::NarrativeProvider(const Node& panels)
    : NarrativeProvider(panels.GetInChildren<CharacterNarrative>(),
                        panels.GetInChildren<CharacterNarrative_Scrollable>(),
                        panels.GetAllInChildren<CharacterNarrativeAnimation>()) {}

void NarrativeProvider::CloseOpenLine() {
  for (const auto& panel : speechPanels) {
    if (!panel->IsOpened()) continue;
    // The volume is restored before Hide, because Hide runs the close callbacks. If one of them
    // shows a line in a cloud, that line lowers the music, and a later reset would undo it.
    SoundManager::ResetToOriginBgMusicVolume();
    panel->Hide();
  }
}

void NarrativeProvider::ShowMonolog(Narrative narrative, Action closeCallbackAction) {
  Log::Info("ShowMonolog___");
  _narrativeController.ShowMonolog(std::move(narrative), closeCallbackAction);
}

Routine NarrativeProvider::ShowMonologWaitForClose(Narrative narrative, Action closeCallbackAction) {
  Log::Info("ShowMonolog___ ShowMonologWaitForClose");
  co_await _narrativeController.ShowMonologWaitForClose(std::move(narrative), closeCallbackAction);
}

void NarrativeProvider::ShowDialog(Narrative narrative, bool isLeft, Action closeCallbackAction) {
  Log::Info("ShowDialog___");
  _narrativeController.ShowDialog(std::move(narrative), isLeft, closeCallbackAction);
}

Routine NarrativeProvider::ShowDialogWaitForClose(Narrative narrative, bool isLeft, Action closeCallbackAction) {
  Log::Info("ShowDialogWaitForClose___");
  co_await _narrativeController.ShowDialogWaitForClose(std::move(narrative), isLeft, closeCallbackAction);
}

void NarrativeProvider::ShowCurrentNarrative(Narrative narrative, Action onCompleted, bool isLeft) {
  _narrativeController.ShowDialog(std::move(narrative), isLeft, onCompleted);
}

Routine NarrativeProvider::ShowCurrentNarrativeWaiting(Narrative narrative, bool isLeft) {
  Signal closed;
  ShowCurrentNarrative(std::move(narrative), closed, isLeft);
  co_await closed;
}

// Speakers alternate strictly, whatever the lines hold: with mainCharSpeaksFirst false, three
// lines go to the cloud, the main character and the cloud. The list is taken by value so that it
// lives in the routine while it is suspended between lines. An empty list shows nothing and goes
// straight to OnFinished.
Routine NarrativeProvider::MakeConversation(Ref<NarrativeCloud> cloud, bool mainCharSpeaksFirst, bool speaksFromLeft,
                                            Action OnFinished, std::vector<Narrative> narratives) {
  bool mainCharSpeaks = mainCharSpeaksFirst;
  for (const Narrative& line : narratives) {
    if (mainCharSpeaks) {
      co_await _narrativeController.ShowDialogWaitForClose(line, speaksFromLeft);
    } else {
      co_await cloud->ShowWaitForClose(line);
    }
    mainCharSpeaks = !mainCharSpeaks;
  }
  // The overloads without OnFinished pass an empty Action down to here, so calling an empty one
  // has to do nothing.
  OnFinished();
}

Routine NarrativeProvider::MakeConversation(Ref<NarrativeCloud> cloud, bool mainCharSpeaksFirst, bool speaksFromLeft,
                                            std::vector<Narrative> narratives) {
  return MakeConversation(cloud, mainCharSpeaksFirst, speaksFromLeft, Action(), std::move(narratives));
}

Routine NarrativeProvider::MakeConversation(Ref<NarrativeCloud> cloud, bool mainCharSpeaksFirst, Action OnFinished,
                                            std::vector<Narrative> narratives) {
  // The false puts the main character on the right; the shortest overload comes through here too
  // and gets the same side.
  return MakeConversation(cloud, mainCharSpeaksFirst, false, OnFinished, std::move(narratives));
}

Routine NarrativeProvider::MakeConversation(Ref<NarrativeCloud> cloud, bool mainCharSpeaksFirst,
                                            std::vector<Narrative> narratives) {
  return MakeConversation(cloud, mainCharSpeaksFirst, Action(), std::move(narratives));
}

Routine NarrativeProvider::MakeConversation(Ref<NarrativeCloud> cloud_1, Ref<NarrativeCloud> cloud_2,
                                            std::vector<Narrative> narratives) {
  for (const Narrative& line : narratives) {
    co_await cloud_1->ShowWaitForClose(line);
    std::swap(cloud_1, cloud_2);
  }
}

}  // namespace core
