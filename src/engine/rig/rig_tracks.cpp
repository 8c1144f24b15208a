/*
 * Plays animations on a rig's numbered tracks. Requests put entries on a track and call `Wake`,
 * which starts the single `Run` routine if something moves; `Run` advances the tracks frame by
 * frame and ends when all is still. `AdvanceTrack` moves the playback on, reports to listeners,
 * and hands over to the next entry when its time has come. Both a replacement and a handover go
 * through `BeginMix`, which must see the old entry while it is still at the front.
 */
#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/rig/rig.h"

namespace engine {

const Figure::Animation& Rig::FindAnimation(std::string_view name) const {
  const auto found = GetFigure().animations.find(name);
  if (found == figure->animations.end()) throw Error(fmt::format("{} has no animation \"{}\"", figure->path, name));
  return found->second;
}

Rig::Entry Rig::MakeEntry(std::string_view name, bool loop) const {
  const Figure::Animation& animation = FindAnimation(name);
  return {std::make_shared<Playback>(std::string(name), animation.length, loop), &animation};
}

PlaybackPtr Rig::SetAnimation(int track, std::string_view name, bool loop) {
  return Replace(track, MakeEntry(name, loop), GetFigure().mix);
}

PlaybackPtr Rig::SetEmptyAnimation(int track, float mixSeconds) {
  // Static, because entries keep a pointer to it. Having no tracks of its own, it lets the lower
  // ones show through.
  static const Figure::Animation kEmpty;
  // Nothing moves in it but the fade into it, which the mix stirs for when what it follows was asked for.
  const auto empty = std::make_shared<Playback>("", mixSeconds, false);
  empty->movesByItself = true;
  return Replace(track, {empty, &kEmpty}, mixSeconds);
}

PlaybackPtr Rig::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  Entry entry = MakeEntry(name, loop);
  entry.delay = delay;
  if (tracks[track].empty()) {
    if (delay <= 0) return Replace(track, entry, 0);
    // The delay needs a playback to be measured from. This one has no length, so with a delay of 2
    // the animation starts when the empty one has run for 2 seconds.
    SetEmptyAnimation(track, 0);
  }
  tracks[track].push_back(entry);
  Wake();
  return entry.playback;
}

PlaybackPtr Rig::Interject(std::string_view name) {
  // Taken before `Play` clears the track. It is the last entry and not the playing one, so a
  // second interjection during the first still finds the waiting loop and queues it again.
  const PlaybackPtr last = tracks[0].empty() ? nullptr : tracks[0].back().playback;
  const PlaybackPtr once = Play(name);
  if (last && last->loop) Queue(last->name, true);
  return once;
}

PlaybackPtr Rig::Replace(int track, Entry entry, float mixSeconds) {
  BeginMix(tracks[track], entry, mixSeconds);
  ClearTrack(track);
  tracks[track].push_back(entry);
  Wake();
  return entry.playback;
}

void Rig::BeginMix(const Track& track, const Entry& next, float seconds) {
  // There is nothing to fade from when it was not seen, and starting the same thing again is meant as a cut.
  if (!IsRunning()) mixLeft = 0;
  if (!IsRunning() || track.empty() || !track.front().playback->HasStarted()) return;
  // A copy of what is seen now, with any running fade already in it, so a new fade in the middle
  // of another starts without a jump.
  mixFrom = CurrentPose().joints;
  mixIsCalm = track.front().playback->IsCalm();
  mixLeft = mixLength = track.front().animation == next.animation && !next.playback->loop ? 0 : seconds;
}

void Rig::ClearTrack(int track) {
  for (const Entry& entry : tracks[track]) entry.playback->End();
  tracks[track].clear();
  poseIsStale = true;
}

void Rig::ClearTracks() {
  for (const auto& [number, track] : tracks) ClearTrack(number);
  mixLeft = 0;
}

PlaybackPtr Rig::Current(int track) const {
  const auto found = tracks.find(track);
  return found == tracks.end() || found->second.empty() ? nullptr : found->second.front().playback;
}

std::string_view Rig::AnimationName(int track) const {
  const PlaybackPtr current = Current(track);
  return current ? std::string_view(current->name) : "";
}

bool Rig::IsMoving() const {
  return mixLeft > 0 || std::ranges::any_of(tracks, [](const auto& numbered) {
           const Track& track = numbered.second;
           return track.size() > 1 || (track.size() == 1 && !track.front().playback->IsStill());
         });
}

void Rig::Wake() {
  // `Run` ends by itself once nothing moves, so whatever sets something in motion has to call
  // this. The check on `running` keeps a second routine from advancing the tracks twice a frame.
  if (IsRunning() && !running.IsRunning() && IsMoving()) running = StartRoutine(Run());
}

Routine Rig::Run() {
  while (IsMoving()) {
    co_await NextFrame(NextFrame::Quietly{});
    // An endless loop moves by itself; what plays once was asked for, unless it says otherwise.
    const auto askedFor = [](const auto& numbered) {
      return !numbered.second.empty() && !numbered.second.front().playback->IsCalm();
    };
    if ((mixLeft > 0 && !mixIsCalm) || std::ranges::any_of(tracks, askedFor)) {
      Time::Stir([&] { return node->Path() + " plays " + std::string(AnimationName()); });
    }
    const float seconds = timeScale * (unscaled ? Time::RealDelta() : Time::Delta());
    mixLeft -= seconds;
    // Listeners may add tracks, which a map allows; none is ever erased.
    for (const auto& [number, track] : tracks) AdvanceTrack(number, seconds);
  }
}

void Rig::AdvanceTrack(int number, float seconds) {
  Track& track = tracks[number];
  if (track.empty()) return;
  // A listener may give the rig another figure while this track's animation is still being read.
  const auto heldFigure = figure;
  // A copy, since a listener may clear the track; it keeps the playback alive until the end of
  // this call.
  const Entry current = track.front();
  Playback& playback = *current.playback;
  // Settled once, and before time advances, or a frame that crosses the end of a round would wait
  // for another. A loop of 2 s at 4.5 gives (2 + 1) * 2 = 6; a single play of 1 s that has been
  // held until 3 gives 3. The delay is added to that.
  if (track.size() > 1 && !track[1].startsAt) {
    const double now = playback.Elapsed(), length = playback.duration;
    const double end = playback.loop && length > 0 ? (std::floor(now / length) + 1) * length : std::max(length, now);
    track[1].startsAt = end + track[1].delay;
  }
  playback.Advance(seconds);
  poseIsStale = true;
  playback.Report(current.animation->eventTimes, *this);

  // Listeners have run since the top, so the track is looked at afresh: the playback may have been
  // ended or the waiting entries cleared.
  if (playback.HasEnded() || track.size() < 2 || !track[1].startsAt || !playback.HasReached(*track[1].startsAt)) return;
  BeginMix(track, track[1], figure->mix);
  playback.End();
  track.erase(track.begin());
  poseIsStale = true;
}

void Rig::Cued(Playback& playback, size_t cue) {
  // `cue` is an index into the event times given to `Report`, and `eventNames` runs in step with
  // them.
  const std::string& name = FindAnimation(playback.name).eventNames[cue];
  playback.OnEvent.Invoke(name);
  OnEvent.Invoke(name);
  for (const Wiring& wiring : onEvents) {
    if (wiring.name.Text() == name) wiring.calls.Invoke();
  }
}

void Rig::Completed(Playback& playback) {
  OnComplete.Invoke(playback);
  for (const Wiring& wiring : afterAnimations) {
    if (wiring.name.Text() == playback.name) wiring.calls.Invoke();
  }
}

}  // namespace engine
