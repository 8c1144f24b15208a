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
  return std::clamp(narrative.VoiceOver->clip.Length() / std::max(utf8::Length(narrative.Message), 1), 0.04f, 0.1f);
}

}  // namespace

void NarrativeCloud_Scrollable::Describe(Type<NarrativeCloud_Scrollable>& type) {
  using Self = NarrativeCloud_Scrollable;
  type.Inject(&Self::Construct).Required("text", &Self::text).Required("scroll", &Self::scroll);
  type.Field("rightUp", &Self::rightUp).Field("leftUp", &Self::leftUp);
  type.Field("leftDown", &Self::leftDown).Field("rightDown", &Self::rightDown);
  type.Handler("SkipOrClose", &Self::SkipOrClose).Handler("OverallColliderClicked", &Self::OverallColliderClicked);
}
REGISTER_COMPONENT(NarrativeCloud_Scrollable);

void NarrativeCloud_Scrollable::Init() {
  inited = true;
  scroll->OnTouchedDown.Add(this, [this] { scrollStoped = true; });
  initialTextLocalPosition = text->node->LocalPosition();
  OnSelectedLocaleChanged(Locale::Selected());
  Locale::OnChanged().Add(this, &NarrativeCloud_Scrollable::OnSelectedLocaleChanged);
}

void NarrativeCloud_Scrollable::OnSelectedLocaleChanged(const LocaleInfo& locale) {
  Log::Info("locale.Identifier.Code: {}", locale.code);
  if (const Material* preset = globalResourcesStore->GetMaterialPreset(locale.code)) text->material = *preset;
}

void NarrativeCloud_Scrollable::Show(Narrative narrative, NarrativeClosedDelegate closedCallback) {
  Require(narrative.VoiceOver.has_value(), "A voiced body cannot show a line without a voice-over");
  if (!inited) Init();
  TextRevealExtensions::KillActions(text);
  TurnOffVoiceOverSource();
  tween::Kill(text->node);

  currentNarrative = std::move(narrative);
  OnNarrativeClose.Add(closedCallback);
  text->node->SetLocalPosition(Vec2(text->node->LocalPosition().x, initialTextLocalPosition.y));
  voiceOverSource = SoundManager::PlaySound(currentNarrative.VoiceOver->clip, 1);
  scrollStoped = false;
  isCurrentNarrativeShown = false;
  currentAutoScroll.emplace(text);

  const SharedReveal reveal = TextRevealExtensions::ShowText(text, currentNarrative.Message, PaceOf(currentNarrative),
                                                             ShowTextMode::CharacterFixedPosition);
  TextRevealActionInitializer::OnSymbolTyped(reveal, {this, &NarrativeCloud_Scrollable::OnSymbolTyped});
  TextRevealActionInitializer::OnComplete(reveal, {this, &NarrativeCloud_Scrollable::OnRevealed});
  reveal->Invoke();
}

Routine NarrativeCloud_Scrollable::ShowWaitForClose(Narrative narrative) {
  Signal closed;
  Show(std::move(narrative), closed);
  co_await closed;
}

void NarrativeCloud_Scrollable::OnSymbolTyped(int index) {
  if (!scrollStoped) currentAutoScroll->Scroll(index);
}

void NarrativeCloud_Scrollable::OnRevealed() {
  isCurrentNarrativeShown = true;
  OnNarraiveShown.Invoke();
}

void NarrativeCloud_Scrollable::SkipNarrative() {
  TextRevealExtensions::KillActions(text);
  TurnOffVoiceOverSource();
  text->SetText(currentNarrative.Message);
  if (currentAutoScroll) currentAutoScroll->ScrollToTheEnd();
  isCurrentNarrativeShown = true;
}

void NarrativeCloud_Scrollable::SkipOrClose() { isCurrentNarrativeShown ? CloseNarrative() : SkipNarrative(); }

void NarrativeCloud_Scrollable::CloseNarrative() {
  node->SetActive(false);
  // Emptied first, because a listener may show the next line here.
  std::exchange(OnNarrativeClose, {}).Invoke();
}

void NarrativeCloud_Scrollable::TurnOffVoiceOverSource() { std::exchange(voiceOverSource, {}).Stop(); }

void NarrativeCloud_Scrollable::SetUpClouds(const NarrativeCloudTouchToType& referenceCloud) {
  rightUp->SetActive(referenceCloud.RightUp->IsActive());
  leftUp->SetActive(referenceCloud.LeftUp->IsActive());
  leftDown->SetActive(referenceCloud.LeftDown->IsActive());
  rightDown->SetActive(referenceCloud.RightDown->IsActive());
}

}  // namespace core
