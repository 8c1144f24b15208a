/*
 * Reads clips into tracks, cues and a follow-up event, and plays one at a time. `Play` makes a
 * playback and takes the first pose; each frame then advances it, poses the objects and lets it
 * report, which calls back into `Cued` and `Completed`. All clips share one puppet per object.
 */
#include "engine/clip/animator.h"

#include <fmt/format.h>

#include "engine/base/error.h"

namespace engine {

void Animator::Describe(Type<Animator>& type) {
  type.Field("play", &Animator::autoPlay).Field("speed", &Animator::speed).Field("unscaled", &Animator::unscaled);
  type.Field("OnComplete", &Animator::OnComplete).OtherFields(&Animator::ReadClip);
  using Clip = NameIn<Animator>;
  type.HandlerWith<Clip>("Play", &Animator::Play).HandlerWith<Clip>("SkipToEnd", &Animator::SkipToEnd);
  type.HandlerWith<float>("SetSpeed", [](Animator& animator, float speed) { animator.speed = speed; });
  type.Handler("Stop", &Animator::Stop).Bool("IsPlaying", &Animator::IsPlaying);
  // Names are checked only after all fields are read, since a clip may be written below the name
  // that asks for it.
  type.Check([](Animator& animator) {
    if (!animator.autoPlay.IsNull()) animator.namesCalledWith.push_back(animator.autoPlay);
    for (const Data& name : animator.namesCalledWith) {
      if (!animator.HasClip(name.Text())) name.Fail(fmt::format("unknown clip \"{}\"", name.Text()));
    }
  });
}
REGISTER_COMPONENT(Animator);

void Animator::ReadClip(Loader& loader, const Data& name, const Data& data) {
  if (!data.IsMap()) name.Fail(fmt::format("\"{}\" is neither a field of Animator nor a clip", name.Text()));
  KeyedClip& clip = clips[name.Text()];
  for (const auto& [key, value] : data.Entries()) {
    if (key.Text() == "loop") {
      clip.loop = value.AsBool();
    } else if (key.Text() == "then") {
      Read(loader, value, clip.then);
    } else if (key.Text() == "events") {
      for (const auto& [time, calls] : Keys<Event<>>::From(loader, value).keys) {
        clip.cueTimes.push_back(time);
        clip.cues.push_back(calls);
        clip.length = std::max(clip.length, time);
      }
    } else if (key.Text() != "length") {
      const Ref<Node> target = loader.FindNode(key);
      if (!target) key.Fail("a track needs an object");
      const auto known = std::ranges::find(puppets, target, &Puppet::node);
      // Tracks keep pointers to puppets, so these live in a deque, where adding at the end moves
      // none of the others.
      Puppet& puppet = known != puppets.end() ? *known : puppets.emplace_back(target);
      clip.tracks.emplace_back(&puppet, PuppetTracks::From(loader, value));
      clip.length = std::max(clip.length, clip.tracks.back().second.End());
    }
  }
  // A written length replaces the computed one, wherever it stands in the map. It may cut tracks
  // short but not events: with a last event at 1.5, 1.8 passes and 1 fails.
  if (const Data* length = data.Find("length")) {
    clip.length = length->AsFloat();
    if (clip.length < (clip.cueTimes.empty() ? 0 : clip.cueTimes.back()))
      length->Fail("the clip ends before its events");
  }
}

const Animator::KeyedClip& Animator::Find(std::string_view clip) const {
  const auto found = clips.find(clip);
  if (found == clips.end()) throw Error(fmt::format("{} has no clip \"{}\"", node->Path(), clip));
  return found->second;
}

PlaybackPtr Animator::Play(std::string_view clip) {
  // Looked up before stopping, so an unknown name throws and leaves the present clip playing.
  const KeyedClip& found = Find(clip);
  Stop();
  const PlaybackPtr started = playback = std::make_shared<Playback>(std::string(clip), found.length, found.loop);
  playing = &found;
  Pose(found, 0);
  return started;
}

void Animator::Stop() {
  if (playback) std::exchange(playback, nullptr)->End();
}

void Animator::SkipToEnd(std::string_view clip) {
  const KeyedClip& found = Find(clip);
  Stop();
  Pose(found, found.length);
}

void Animator::Pose(const KeyedClip& clip, float time) {
  for (const auto& [puppet, tracks] : clip.tracks) puppet->Pose(tracks, time);
}

void Animator::OnEnabled() {
  // A clip asked for but not yet begun takes precedence over the automatic one.
  const bool isAskedFor = playback && !playback->HasStarted();
  if (!autoPlay.IsNull() && !isAskedFor) Play(autoPlay.Text());
}

void Animator::OnFrame() {
  if (!IsPlaying()) return;
  // Listeners may stop or replace the playback during `Report`; this copy keeps it alive until the
  // call returns.
  const PlaybackPtr held = playback;
  const KeyedClip& clip = *playing;
  if (!clip.loop && !held->movesByItself) Time::Stir([&] { return node->Path() + " plays " + held->name; });
  held->Advance(speed * (unscaled ? Time::RealDelta() : Time::Delta()));
  Pose(clip, held->Position());
  held->Report(clip.cueTimes, *this);
}

// A listener that plays another clip ends this playback first, and `Report` checks for that before
// each cue, so `playing` still matches the index.
void Animator::Cued(Playback&, size_t cue) { playing->cues[cue].Invoke(); }

void Animator::Completed(Playback& completed) {
  // Found by name rather than through `playing`, because the playback's own `OnComplete` runs
  // earlier and may have started another clip.
  Find(completed.name).then.Invoke();
  OnComplete.Invoke(completed);
}

}  // namespace engine
