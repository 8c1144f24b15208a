/*
 * Checks sounds in two ways: by the engine's own account of what is playing, and by the samples
 * that reach an output device. The first group steps frames and asks handles and sources for their
 * state. The second loads good and damaged content. The third puts the fixture in place of the
 * audio device, pulls sound after each frame and measures level, silence and jumps between
 * samples.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/ports/audio_output.h"
#include "engine/time/time.h"
#include "support/stage.h"

namespace test {
namespace {

using AudioClock = Stage;

TEST_F(AudioClock, ASoundLastsItsDelayAndItsLengthOverItsPitchWhateverTheTimeScale) {
  Time::SetScale(0);
  const AudioClip clip = AudioClip::Named("test_tone");
  ASSERT_FLOAT_EQ(clip.Length(), 1);
  const AudioHandle fast = Audio::Play(clip, {.delay = 0.5f, .pitch = 2});
  const AudioHandle looping = Audio::Play(clip, {.loop = true});
  // The fast sound lasts 0.5 plus 1 / 2, that is 60 frames, so it still plays after 57. The 120
  // paused frames do not count, and 18 more make 75: the fast one is over, and the loop stands at
  // 1.25 less one round, 0.25.
  Step(57);
  EXPECT_TRUE(fast.IsPlaying());

  Audio::SetPaused(true);
  Step(120);
  EXPECT_TRUE(fast.IsPlaying());
  Audio::SetPaused(false);

  Step(18);
  EXPECT_FALSE(fast.IsPlaying());
  EXPECT_NEAR(looping.Position(), 0.25, 0.001);
}

TEST_F(AudioClock, AStaleHandleLeavesLaterSoundsAlone) {
  const AudioHandle old = Audio::Play(AudioClip::Named("test_tone"));
  Restart();
  const AudioHandle fresh = Audio::Play(AudioClip::Named("test_tone"), {.volume = 0.5f});
  // The old handle comes from before the restart, so neither call may touch the sound started
  // since.
  old.SetVolume(1);
  old.Stop();
  EXPECT_TRUE(fresh.IsPlaying());
  EXPECT_EQ(fresh.Volume(), 0.5f);
}

TEST_F(AudioClock, ASourceOutlastsStopAllButNotItsObject) {
  const auto node = Load("fan: {AudioSource: {clip: test_tone, loop: true, playOnEnable: true}}");
  const auto source = node->Get<AudioSource>();
  const AudioHandle loose = Audio::Play(source->clip);
  Audio::StopAll();
  EXPECT_FALSE(loose.IsPlaying());
  Wait(3);
  EXPECT_TRUE(source->IsPlaying());

  node->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  // A source on an inactive node does not start.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

using AudioContent = Stage;

TEST_F(AudioContent, UnknownAndDamagedSoundsAreLoadErrors) {
  EXPECT_NE(LoadError("fan: {AudioSource: no_such_sound}").find("no_such_sound"), std::string::npos);

  const std::string path = Content::Find(ContentKind::Sound, "test_tone")->path;
  const std::string whole = Content::ReadFile(path);
  // Empty, cut near the start, and just one byte short: each must be refused on loading.
  for (const size_t size : {size_t(0), size_t(35), whole.size() - 1}) {
    machine.extraFiles[path] = whole.substr(0, size);
    EXPECT_THROW(AudioClip::Named("test_tone"), ContentError) << size;
  }
}

TEST_F(AudioContent, ATextFindsItsMurmurWhichIsTimedByTheLineAndTheSpeaker) {
  const auto length = [](const char* key) {
    return AudioClip::VoiceOf(Content::Definition(*Content::Find(ContentKind::Text, key))).Length();
  };
  EXPECT_EQ(length("testUnvoiced"), 0);
  EXPECT_GT(length("testShortQuick"), 0.2);
  EXPECT_GT(length("testLongQuick"), 3 * length("testShortQuick"));
  EXPECT_GT(length("testLongSlow"), 1.2 * length("testLongQuick"));
}

/// The engine with a device that takes a frame's worth of sound after every frame.
class AudioDevice : public Stage, AudioOutput {
 public:
  AudioDevice() {
    // The engine built by the base is ended first, then a new one is made with this object as its
    // audio output.
    engine.reset();
    Platform ports = machine.Ports();
    ports.audio = this;
    engine = std::make_unique<Engine>(ports);
  }
  // The engine holds a pointer to this object, so it must go before the members here do. Left to
  // the base class, it would outlive them.
  ~AudioDevice() override { engine.reset(); }

  /// Returns the left side, and keeps it in `heard`.
  std::vector<float> Listen(int frames) {
    const size_t start = heard.size();
    std::array<float, 2 * kSampleRate / 60> buffer;
    while (frames-- > 0) {
      // A paused engine is not stepped, but the device keeps asking for sound, so silence during a
      // pause is measured too.
      if (!engine->IsPaused()) engine->Step(kFrame);
      fill(buffer);
      for (size_t i = 0; i < buffer.size(); i += 2) heard.push_back(buffer[i]);
    }
    return {heard.begin() + start, heard.end()};
  }

  /// The peak, once a change has had time to fade in.
  float Level() {
    // These two frames are thrown away, as a change may still be fading.
    Listen(2);
    return std::ranges::max(Listen(2));
  }

  float LargestJump() const {
    // Covers everything heard so far. A click is a sudden step between neighbouring samples and
    // shows up here.
    float largest = 0;
    for (size_t i = 1; i < heard.size(); ++i) largest = std::max(largest, std::abs(heard[i] - heard[i - 1]));
    return largest;
  }

  std::vector<float> heard;

 private:
  bool Start(Fill newFill) override { return bool(fill = std::move(newFill)); }
  void Stop() override { fill = nullptr; }

  Fill fill;
};

TEST_F(AudioDevice, EveryControlIsHeardAndNoneClicks) {
  const AudioHandle tone = Audio::Play(AudioClip::Named("test_tone"), {.loop = true});
  const float full = Level();
  ASSERT_GT(full, 0.1f);
  const float smooth = LargestJump();

  // More than two seconds of a one-second loop, so the seam is crossed and would betray a click.
  Listen(130);
  tone.SetVolume(0.25f);
  EXPECT_NEAR(Level(), full / 4, 0.01);
  tone.SetVolume(1);
  tone.SetMute(true);
  EXPECT_EQ(Level(), 0);
  tone.SetMute(false);
  tone.SetPosition(0.301f);
  EXPECT_NEAR(Level(), full, 0.01);

  Audio::SetPaused(true);
  engine->SetPaused(true);
  // The two pauses are independent: resuming the engine must not resume audio that was paused on
  // its own.
  engine->SetPaused(false);
  EXPECT_EQ(Level(), 0);
  Audio::SetPaused(false);
  EXPECT_NEAR(Level(), full, 0.01);
  engine->SetPaused(true);
  EXPECT_EQ(Level(), 0);
  engine->SetPaused(false);

  Listen(3);
  tone.Stop();
  EXPECT_EQ(Level(), 0);
  // Compared with the largest step of the untouched tone, measured at the start.
  EXPECT_LT(LargestJump(), 2 * smooth);
}

TEST_F(AudioDevice, DelayAndPitchShapeWhatIsHeard) {
  Audio::Play(AudioClip::Named("test_tone"), {.delay = 0.2f, .pitch = 2});
  // The delay of 0.2 is 12 frames, so the first 11 are silent.
  EXPECT_EQ(std::ranges::max(Listen(11)), 0);
  Listen(3);
  const std::vector<float> wave = Listen(15);
  int cycles = 0;
  for (size_t i = 1; i < wave.size(); ++i) cycles += wave[i - 1] < 0 && wave[i] >= 0;
  // Fifteen frames are a quarter of a second; at double pitch the 220 cycles a second become 440,
  // so about 110 upward crossings are counted.
  EXPECT_NEAR(cycles, 2 * 220 / 4, 1);
  Listen(14);
  // By now 43 frames have passed. The sound ended at 0.2 + 0.5, which is frame 42.
  EXPECT_EQ(Level(), 0);
}

TEST_F(AudioDevice, APileOfSoundsNeitherClipsNorKeepsTheChannels) {
  const AudioClip clip = AudioClip::Named("test_tone");
  for (int i = 0; i < 50; ++i) Audio::Play(clip);
  // Started last, behind fifty others, so it can be heard alone only if finished sounds give up
  // their channels.
  Audio::Play(clip, {.loop = true});
  EXPECT_LE(std::ranges::max(Listen(120)), 1);
  EXPECT_NEAR(Level(), 0.25, 0.1) << "the loop should have got a channel by now, and play alone";
}

}  // namespace
}  // namespace test
