/*
 * Sends each line of narrative to one of two panels and fits the music and the portrait to it.
 * Open lowers the music and counts the line in; the action made by Closing counts it out again.
 * That shared count, openLines, decides when the music returns and the portrait goes. The panels'
 * events drive the portrait, so SetSkin must have found one before a panel reports an animation.
 */
#include "core/narrative/character_narrative_controller.h"

#include "core/narrative/panels/character_narrative_animation.h"
#include "core/sound/sound_manager.h"

namespace core {
namespace {

constexpr std::string_view kNoSkin = "Character skin is not set";

}  // namespace

CharacterNarrativeController::CharacterNarrativeController(Ref<ICharacterNarrative> characterNarrative,
                                                           Ref<ICharacterNarrative> characterNarrativeScrollable,
                                                           std::vector<Ref<CharacterNarrativeAnimation>> charAnims)
    : _characterNarrative(characterNarrative),
      _characterNarrativeScrollable(characterNarrativeScrollable),
      _charAnims(std::move(charAnims)) {
  for (const auto& panel : {_characterNarrative, _characterNarrativeScrollable}) {
    panel->OnIdleAnimShow.Add(this, &CharacterNarrativeController::CharOnIdleAnimShow);
    panel->OnSpeakingAnimShow.Add(this, &CharacterNarrativeController::CharOnSpeakingAnimShow);
    panel->OnNarrativeHide.Add(this, &CharacterNarrativeController::OnCharacterNarrativeHide);
  }
  for (const auto& portrait : _charAnims) portrait->node->SetActive(false);
}

void CharacterNarrativeController::ShowDialog(Narrative narrative, bool isLeft, Action closeCallbackAction) {
  Open(narrative, isLeft).ShowDialog(narrative, isLeft, Closing(closeCallbackAction, true));
}

// A monolog has no side of its own; its portrait is played on the left.
void CharacterNarrativeController::ShowMonolog(Narrative narrative, Action closeCallbackAction) {
  Open(narrative, true).ShowMonolog(narrative, Closing(closeCallbackAction, true));
}

Routine CharacterNarrativeController::ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                                             Action closeCallbackAction) {
  // Closing leaves the music alone here, because it is restored below once the panel's routine has
  // ended. If the callback has opened another line by then, the count is above 0 and the music
  // stays low.
  co_await Open(narrative, isLeft).ShowDialogWaitForClose(narrative, isLeft, Closing(closeCallbackAction, false));
  if (!IsLineOpen()) SoundManager::ResetToOriginBgMusicVolume();
}

Routine CharacterNarrativeController::ShowMonologWaitForClose(Narrative narrative, Action closeCallbackAction) {
  co_await Open(narrative, true).ShowMonologWaitForClose(narrative, Closing(closeCallbackAction, false));
  if (!IsLineOpen()) SoundManager::ResetToOriginBgMusicVolume();
}

void CharacterNarrativeController::SetSkin(CharacterSkin characterSkin) {
  _skin = characterSkin;
  const auto match = std::ranges::find_if(
      _charAnims, [&](const auto& portrait) { return std::ranges::count(portrait->Skins(), _skin) > 0; });
  // Without a match the present portrait stays, but is still given the new skin. Before the first
  // match there is none, and only the skin is remembered.
  if (match != _charAnims.end()) _currentCharacterAnim = *match;
  if (_currentCharacterAnim) _currentCharacterAnim->ApplySkin(_skin);
}

ICharacterNarrative& CharacterNarrativeController::Open(const Narrative& narrative, bool isLeft) {
  SoundManager::ReduceLocationBgMusicVolume();
  // The panels' events carry no side, so it is kept here for the portrait.
  isShowingOnLeftSide = isLeft;
  ++openLines;
  return narrative.VoiceOver ? *_characterNarrativeScrollable : *_characterNarrative;
}

Action CharacterNarrativeController::Closing(Action then, bool restoresMusic) {
  return {this, [this, then, restoresMusic] {
            // Counts down before calling `then`, which may open the next line. With one line open
            // the count goes to 0, the music returns, and a line opened by `then` lowers it again
            // and makes the count 1, which keeps its portrait from being hidden.
            --openLines;
            if (restoresMusic && !IsLineOpen()) SoundManager::ResetToOriginBgMusicVolume();
            then();
          }};
}

void CharacterNarrativeController::CharOnIdleAnimShow() {
  Require(bool(_currentCharacterAnim), kNoSkin);
  HideCurrentCharacterAnim();
  _currentCharacterAnim->PlayIdleAnim(isShowingOnLeftSide);
}

void CharacterNarrativeController::CharOnSpeakingAnimShow() {
  Require(bool(_currentCharacterAnim), kNoSkin);
  HideCurrentCharacterAnim();
  _currentCharacterAnim->PlaySpeakAnim(isShowingOnLeftSide);
}

void CharacterNarrativeController::OnCharacterNarrativeHide() {
  // A panel reports this after its close callback, which may have shown the next line already.
  if (!IsLineOpen()) HideCurrentCharacterAnim();
}

void CharacterNarrativeController::HideCurrentCharacterAnim() {
  // All of them: the skin may have changed while a line was open.
  for (const auto& portrait : _charAnims) portrait->node->SetActive(false);
}

}  // namespace core
