#pragma once

#include "core/narrative/narrative_provider.h"
#include "location/location_base.h"

namespace location {

/// The overlay of a call: two faces, each with a cloud, that take turns. It is inactive between calls, so its routines
/// run on the script that awaits them.
class WalkieTalkieLocService : public Behaviour {
 public:
  static void Describe(Type<WalkieTalkieLocService>& type);
  void Constr(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  /// `speaksFirst` is about the one that the call is shown for.
  Routine ShowForDalvo(bool speaksFirst, Action onComplete, std::vector<Narrative> narratives);
  Routine ShowForSheriff(bool speaksFirst, Action onComplete, std::vector<Narrative> narratives);

  void Setup(bool isChar_1);
  Routine ShowTalk(bool speaksFirst, Action onComplete, std::vector<Narrative> narratives);

 private:
  Ref<NarrativeCloud> narrative_1, narrative_2;
  Ref<SpriteRenderer> charIconSr_1, charIconSr_2;
  Ref<SpriteRenderer> bgSr;
  Sprite charIcon_1, charIcon_2;
  Sprite charBg_1, charBg_2;
  SoundInfo callSound;
  Ref<NarrativeProvider> _narrativeProvider;
};

/// A radio in the scene that speaks through a cloud.
class WalkieTalkie : public Behaviour {
 public:
  static void Describe(Type<WalkieTalkie>& type);

  Ref<core::NarrativeCloud> NarrativeCloud() const { return narrativeCloud; }

 private:
  Ref<core::NarrativeCloud> narrativeCloud;
};

}  // namespace location
