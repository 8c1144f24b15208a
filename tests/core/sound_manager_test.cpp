/*
 * Checks the three sound switches, the location music and the calls that play effects and music.
 * Each test binds a manager to the app's services and then uses it through both its own methods
 * and the static ones. Volumes, mute flags and a count of played clips show what came of each
 * call.
 */
#include "core/sound/sound_manager.h"

#include "engine/save/prefs.h"
#include "support/stage.h"

namespace test {
namespace {

using core::SoundInfo;
using core::SoundManager;

class Sounds : public Stage {
 public:
  static SoundManager& StartManager(core::GeneralSoundData data = core::GeneralSoundData::Load()) {
    // The data is captured by copy, since the factory runs when the service is resolved. After a
    // restart the manager has to be bound again.
    World::AppServices().Bind<SoundManager>([data](Container&) { return std::make_unique<SoundManager>(data); });
    return World::AppServices().Resolve<SoundManager>();
  }

  static SoundInfo Tone() { return {AudioClip::Named("test_tone"), 0.5f}; }
};

TEST_F(Sounds, SwitchesAreOnUnlessStoredAsSomethingOtherThanOne) {
  Prefs::SetInt("is_voice_over_key", 2);
  SoundManager& manager = StartManager();
  EXPECT_FALSE(manager.MusicIsInitialized());
  // The order within the condition matters: the music counts as initialised only after its switch
  // has been read.
  EXPECT_TRUE(manager.IsMusicOn() && manager.IsSFXOn() && manager.MusicIsInitialized());
  EXPECT_FALSE(manager.IsVoiceOverOn());

  std::string told;
  manager.OnMusicStateChanged.Add(this, [&](bool isOn) { told += fmt::format("music {};", isOn); });
  manager.OnSoundStateChanged.Add(this, [&](bool isOn) { told += fmt::format("sound {};", isOn); });
  manager.SetMusicOn(false);
  manager.SetSFXOn(false);
  manager.SetVoiceOverOn(true);
  // The voice-over switch changes as well but raises neither of these events.
  EXPECT_EQ(told, "music false;sound false;");

  Step(2);
  Restart();
  SoundManager& next = StartManager();
  EXPECT_FALSE(next.IsMusicOn() || next.IsSFXOn());
  EXPECT_TRUE(next.IsVoiceOverOn());
}

TEST_F(Sounds, LocationMusicLoopsDucksAndMutes) {
  SoundManager& manager = StartManager();
  const auto music = manager.LocationMusicAudioSource();
  manager.SetMusicOn(false);
  manager.PlayLocationBgMusic(Tone());
  manager.SetMusicOn(true);
  // Music asked for while the switch is off is not remembered, so switching on later starts
  // nothing.
  EXPECT_FALSE(music->IsPlaying() || music->clip);

  manager.PlayLocationBgMusic(Tone());
  SoundManager::ReduceLocationBgMusicVolume();
  SoundManager::ReduceLocationBgMusicVolume();
  // 0.5 lowered to a fifth is 0.1. A second call must not lower it again to 0.02.
  EXPECT_FLOAT_EQ(music->Volume(), 0.1f);
  SoundManager::ResetToOriginBgMusicVolume();
  EXPECT_FLOAT_EQ(music->Volume(), 0.5f);

  manager.SetMusicOn(false);
  manager.IsMusicOn();
  SoundManager::StopAllSounds();
  // Longer than the clip, so the music can still be playing only because it loops. Switching off
  // mutes it, and stopping all sounds leaves it alone.
  Wait(2.5);
  EXPECT_TRUE(music->IsPlaying() && music->IsMuted());

  manager.StopLocationBgMusic();
  SoundManager::ResetToOriginBgMusicVolume();
  EXPECT_FALSE(music->IsPlaying());
  // Resetting the volume after a stop must not bring it back up.
  EXPECT_EQ(music->Volume(), 0);
}

TEST_F(Sounds, EachSwitchGatesOnlyItsOwnSounds) {
  SoundManager& manager = StartManager();
  EXPECT_FALSE(SoundManager::PlaySound(SoundInfo{}));
  const auto source = World::Create("radio")->Add<AudioSource>();
  int played = 0;
  Audio::Get().OnPlayed.Add(this, [&](const AudioClip&) { ++played; });

  for (const bool effects : {true, false}) {
    manager.SetSFXOn(effects);
    manager.SetMusicOn(!effects);
    played = 0;
    EXPECT_EQ(bool(SoundManager::PlaySound(Tone())), effects);
    SoundManager::PlayItemClickedSound();
    manager.PlayUISound(Tone().clip);
    manager.PlaySound(source, Tone().clip, false, 0);
    // The four ways to play an effect all obey the effects switch, while the music switch is
    // always set the opposite way to show that it has no say.
    EXPECT_EQ(played, effects ? 4 : 0);

    played = 0;
    EXPECT_EQ(bool(SoundManager::PlayMusic(Tone())), !effects);
    manager.PlayMusic(source, Tone().clip, true, 0);
    EXPECT_EQ(played, effects ? 0 : 2);
  }
}

TEST_F(Sounds, DelayComesBeforeVolume) {
  StartManager();
  // Delayed by 0.75, the one-second tone ends at 1.75: still there at 1.5, gone at 1.9. With the
  // two numbers swapped it would have ended at 1.25.
  const AudioHandle sound = SoundManager::PlaySound(Tone().clip, 0.75f, 0.25f);
  Wait(1.5);
  EXPECT_EQ(sound.Volume(), 0.25f);
  Wait(0.4);
  EXPECT_FALSE(sound.IsPlaying());
}

}  // namespace
}  // namespace test
