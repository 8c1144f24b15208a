#pragma once

#include "location/location.h"
#include "location/talk/walkie_talkie.h"
#include "story/14_gates/text_data_gates.h"

namespace story::gates {

/// The gates of the old mine. The Sheriff waits at the gates and Dalvo climbs the hill above them; they talk when the
/// Sheriff's side is first shown, and again at the end.
class LocGates : public Location {
 public:
  static void Describe(Type<LocGates>& type);

  core::LocName LocName() const override { return core::LocName::Gates; }

  void StopBgMusic();
  /// The Sheriff reads the plate and radios Dalvo. Only the first call does anything.
  void ShowMetalPlateDialog();
  void ShowTakesBowWIthoutHavingATargetDialog();
  void DalvoHitsTarget();

  bool IsMetalPlateRead() const { return isMetalPlateRead; }

  Ref<NarrativeCloud> _DalvoCloud;
  Ref<NarrativeCloud> _SherrifCloud;
  Event<> OnStartDialogFinished;
  Ref<WalkieTalkieLocService> _walkieTalkieService;
  Ref<NarrativeCloud> _dalvoWalkieTalkieCloud;
  Ref<NarrativeCloud> _sheriffWalkieTalkieCloud;
  Event<> OnWalkieTalkieEnd;

 protected:
  /// The Sheriff's first showing is a talk with Dalvo, then his opening line; Dalvo's is his opening line alone.
  Routine ShowInitialCharNarrative(Ref<SubLoc> subloc, Action onFinished) override;
  /// The Sheriff's cloud and Dalvo take turns.
  Routine ShowFinalCharacterDialog(Action dialogProcessFinished, bool isMonolog) override;

 private:
  Routine MetalPlateTalk();
  void Say(const LocationText& text);
  const TextData_Gates& Texts() const { return LocText<TextData_Gates>(); }

  bool isMetalPlateRead = false;
};

}  // namespace story::gates
