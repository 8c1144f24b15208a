#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/binding/type.h"

namespace core {

/// A sound and how to play it. In content, the clip's name alone will do: `ring: phone_ring`.
struct SoundInfo {
  engine::AudioClip clip;
  float volume = 1;
  bool loop = false;
  float delay = 0;  ///< Seconds.

  static void Describe(engine::Type<SoundInfo>& type);
};

/// The sounds that every location shares.
struct GeneralSoundData {
  SoundInfo findableCollected;
  SoundInfo wrongGesture;
  SoundInfo itemClicked;
  SoundInfo swiped;
  SoundInfo mapIconUnlocked;
  SoundInfo dragPicked;
  SoundInfo dragDropped;
  SoundInfo drawerCloseOpen;
  SoundInfo backpackFXStart;
  SoundInfo backpackFXEnd;
  SoundInfo craftingFXEnd;

  static void Describe(engine::Type<GeneralSoundData>& type);
  /// The game's own, from audio/general_sounds.yaml.
  static GeneralSoundData Load();
};

}  // namespace core
