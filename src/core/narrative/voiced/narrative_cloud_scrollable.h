#pragma once

#include "core/config/global_resources_store.h"
#include "core/narrative/narrative.h"
#include "core/narrative/voiced/auto_scroll.h"
#include "engine/audio/audio.h"
#include "engine/text/locale.h"

namespace core {

class NarrativeCloudTouchToType;
class NarrativeCloud_Scroll;

/// The body of a voiced line, in a panel or a cloud. It plays the voice, reveals the text in step with it, and scrolls
/// where a typed line would turn pages.
class NarrativeCloud_Scrollable : public Behaviour, public INarrativeCloud {
 public:
  static void Describe(Type<NarrativeCloud_Scrollable>& type);
  void Construct(GlobalResourcesStore& store) { _globalResourcesStore = &store; }

  /// The line must have a voice-over.
  void Show(Narrative narrative, NarrativeClosedDelegate closedCallback = {}) override;
  Routine ShowWaitForClose(Narrative narrative) override;
  void OverallColliderClicked() override { SkipOrClose(); }
  void CloseNarrative() override;

  /// Silences the voice and shows the text to its end.
  void SkipNarrative();
  void SkipOrClose();
  void TurnOffVoiceOverSource();
  /// Shows the same tails as the cloud's typed body.
  void SetUpClouds(const NarrativeCloudTouchToType& referenceCloud);

  bool IsCurrentNarrativeShown() const { return isCurrentNarrativeShown; }

  /// Emptied each time that it is raised.
  Event<> OnNarrativeClose;
  /// The reveal has ended by itself.
  Event<> OnNarraiveShown;

 private:
  void Init();
  void OnSelectedLocaleChanged(const LocaleInfo& locale);
  void OnSymbolTyped(int index);
  void OnRevealed();
  /// However a line ends, its voice ends with it.
  void OnDisabled() override { TurnOffVoiceOverSource(); }

  Ref<Label> _text;
  Ref<NarrativeCloud_Scroll> _scroll;
  Ref<Node> _rightUp, _leftUp, _leftDown, _rightDown;
  GlobalResourcesStore* _globalResourcesStore = nullptr;

  Narrative _currentNarrative;
  AudioHandle _voiceOverSource;
  std::optional<AutoScroll> _currentAutoScroll;
  Vec3 _initialTextLocalPosition{0};
  bool isCurrentNarrativeShown = false;
  /// The player has taken hold of the text, so it no longer follows the reveal.
  bool _scrollStoped = false;
  bool _inited = false;
};

}  // namespace core
