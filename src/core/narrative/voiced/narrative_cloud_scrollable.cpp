/*
 * Runs one voiced line at a time: it starts the voice, reveals the text at a pace taken from the
 * clip's length, and scrolls the label along. Show first clears away what the line before left
 * running. The reveal then ends by itself or through SkipNarrative, and both set the flag that
 * turns the next SkipOrClose into a close. Closing deactivates the node and raises the close
 * event, which lets ShowWaitForClose finish.
 */
#include "core/narrative/voiced/narrative_cloud_scrollable.h"

#include "core/narrative/clouds/narrative_cloud_touch_to_type.h"
#include "core/narrative/voiced/narrative_cloud_scroll.h"
#include "core/narrative/voiced/text_reveal.h"
#include "core/sound/sound_manager.h"
#include "engine/text/utf8.h"

namespace core {
namespace {

/// Seconds to a character, such that the words last about as long as the voice.
float PaceOf(const Narrative& narrative) {
  // A clip of 6 seconds for 100 characters gives 0.06. One of 2 seconds gives 0.02, raised to
  // 0.04, so the text takes about 4 seconds and outlasts the voice. Tags are counted, as the
  // reveal spends time on them too, and the minimum of 1 avoids a division by zero for an empty
  // message.
  return std::clamp(narrative.VoiceOver->clip.Length() / std::max(utf8::Length(narrative.Message), 1), 0.04f, 0.1f);
}

}  // namespace

void NarrativeCloud_Scrollable::Describe(Type<NarrativeCloud_Scrollable>& type) {
  using Self = NarrativeCloud_Scrollable;
  type.Inject(&Self::Construct).Required("_text", &Self::_text).Required("_scroll", &Self::_scroll);
  type.Field("_rightUp", &Self::_rightUp).Field("_leftUp", &Self::_leftUp);
  type.Field("_leftDown", &Self::_leftDown).Field("_rightDown", &Self::_rightDown);
  type.Handler("SkipOrClose", &Self::SkipOrClose).Handler("OverallColliderClicked", &Self::OverallColliderClicked);
}
REGISTER_COMPONENT(NarrativeCloud_Scrollable);

void NarrativeCloud_Scrollable::Init() {
  _inited = true;
  _scroll->OnTouchedDown.Add(this, [this] { _scrollStoped = true; });
  // Taken before the first line can scroll the label, since each Show returns it to this height.
  _initialTextLocalPosition = _text->node->LocalPosition();
  // The event tells only of later changes, so the current locale is applied by hand.
  OnSelectedLocaleChanged(Locale::Selected());
  Locale::OnChanged().Add(this, &NarrativeCloud_Scrollable::OnSelectedLocaleChanged);
}

void NarrativeCloud_Scrollable::OnSelectedLocaleChanged(const LocaleInfo& locale) {
  Log::Info("locale.Identifier.Code: {}", locale.code);
  // A locale without a preset keeps the material that the label already has.
  if (const Material* preset = _globalResourcesStore->GetMaterialPreset(locale.code)) _text->material = *preset;
}

void NarrativeCloud_Scrollable::Show(Narrative narrative, NarrativeClosedDelegate closedCallback) {
  Require(narrative.VoiceOver.has_value(), "A voiced body cannot show a line without a voice-over");
  if (!_inited) Init();
  TextRevealExtensions::KillActions(_text);
  TurnOffVoiceOverSource();
  // A glide left over from the line before would carry the label off again after the reset below.
  tween::Kill(_text->node);

  _currentNarrative = std::move(narrative);
  OnNarrativeClose.Add(closedCallback);
  // This has to come before the AutoScroll is made, because its constructor takes the label's
  // height as its starting point.
  _text->node->SetLocalPosition(Vec2(_text->node->LocalPosition().x, _initialTextLocalPosition.y));
  _voiceOverSource = SoundManager::PlaySound(_currentNarrative.VoiceOver->clip, 1);
  _scrollStoped = false;
  isCurrentNarrativeShown = false;
  _currentAutoScroll.emplace(_text, utf8::Length(_currentNarrative.Message));

  const SharedReveal reveal = TextRevealExtensions::ShowText(
      _text, _currentNarrative.Message, PaceOf(_currentNarrative), ShowTextMode::CharacterFixedPosition);
  TextRevealActionInitializer::OnSymbolTyped(reveal, {this, &NarrativeCloud_Scrollable::OnSymbolTyped});
  TextRevealActionInitializer::OnComplete(reveal, {this, &NarrativeCloud_Scrollable::OnRevealed});
  // Invoked last, with the handlers in place, because a message of one character or none completes
  // without waiting for a frame.
  reveal->Invoke();
}

Routine NarrativeCloud_Scrollable::ShowWaitForClose(Narrative narrative) {
  Signal closed;
  Show(std::move(narrative), closed);
  co_await closed;
}

void NarrativeCloud_Scrollable::OnSymbolTyped(int index) {
  if (!_scrollStoped) _currentAutoScroll->Scroll(index);
}

void NarrativeCloud_Scrollable::OnRevealed() {
  isCurrentNarrativeShown = true;
  OnNarraiveShown.Invoke();
}

void NarrativeCloud_Scrollable::SkipNarrative() {
  // The reveal has to stop before the whole text is set, or its next step would cover part of it
  // again. OnNarraiveShown is not raised on this path.
  TextRevealExtensions::KillActions(_text);
  TurnOffVoiceOverSource();
  _text->SetText(_currentNarrative.Message);
  // This scrolls even if the player had taken hold of the text.
  if (_currentAutoScroll) _currentAutoScroll->ScrollToTheEnd();
  isCurrentNarrativeShown = true;
}

void NarrativeCloud_Scrollable::SkipOrClose() { isCurrentNarrativeShown ? CloseNarrative() : SkipNarrative(); }

void NarrativeCloud_Scrollable::CloseNarrative() {
  // Deactivated before the event is raised, since a listener that shows the next line here would
  // otherwise have its node switched off afterwards.
  node->SetActive(false);
  // Emptied first, because a listener may show the next line here.
  std::exchange(OnNarrativeClose, {}).Invoke();
}

void NarrativeCloud_Scrollable::TurnOffVoiceOverSource() { std::exchange(_voiceOverSource, {}).Stop(); }

void NarrativeCloud_Scrollable::SetUpClouds(const NarrativeCloudTouchToType& referenceCloud) {
  _rightUp->SetActive(referenceCloud.RightUp->IsActive());
  _leftUp->SetActive(referenceCloud.LeftUp->IsActive());
  _leftDown->SetActive(referenceCloud.LeftDown->IsActive());
  _rightDown->SetActive(referenceCloud.RightDown->IsActive());
}

}  // namespace core
