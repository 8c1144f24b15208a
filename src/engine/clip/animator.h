#pragma once

#include <deque>
#include <map>

#include "engine/binding/type.h"
#include "engine/clip/playback.h"
#include "engine/clip/puppet.h"

namespace engine {

/// Plays key-framed clips over scene objects, one at a time. See "Clips" in content/FORMAT.md.
class Animator : public Behaviour, Playback::Listener {
 public:
  static void Describe(Type<Animator>& type);
  ~Animator() override { Stop(); }

  /// From its start, whose pose is taken at once. An unknown name throws. The result can be awaited.
  PlaybackPtr Play(std::string_view clip);
  /// Leaves everything where it is.
  void Stop();
  /// Stops, and shows how a clip ends without raising its events.
  void SkipToEnd(std::string_view clip);

  bool HasClip(std::string_view clip) const { return clips.contains(clip); }
  float Duration(std::string_view clip) const { return Find(clip).length; }
  bool IsPlaying() const { return playback && !playback->IsStill(); }
  /// What was last played; null after `Stop`.
  const PlaybackPtr& Current() const { return playback; }

  void OnFrame() override;

  float speed = 1;
  /// Goes on while the game's time stands still.
  bool unscaled = false;
  /// At the end of every round of any clip.
  Event<const Playback&> OnComplete;
  /// The clips that scene events ask for.
  std::vector<Data> namesCalledWith;

 private:
  struct KeyedClip {
    float length = 0;
    bool loop = false;
    std::vector<std::pair<Puppet*, PuppetTracks>> tracks;
    std::vector<float> cueTimes;
    std::vector<Event<>> cues;
    Event<> then;
  };

  void ReadClip(Loader& loader, const Data& name, const Data& data);
  const KeyedClip& Find(std::string_view clip) const;
  static void Pose(const KeyedClip& clip, float time);

  void OnEnabled() override;
  void OnDestroyed() override { Stop(); }
  void Cued(Playback& cued, size_t cue) override;
  void Completed(Playback& completed) override;

  std::map<std::string, KeyedClip, std::less<>> clips;
  std::deque<Puppet> puppets;
  Data autoPlay;
  PlaybackPtr playback;
  const KeyedClip* playing = nullptr;
};

}  // namespace engine
