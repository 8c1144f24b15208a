#pragma once

#include "engine/draw/renderer.h"
#include "engine/rig/pose.h"

namespace engine {

/// A jointed figure, in the world or in the interface; its `color` is the tint. See "Rigs" in content/FORMAT.md.
///
///     rig->Loop("idle");
///     co_await rig->Play("wave");
///     rig->Play("pick_up")->OnComplete.Add(this, &Phone::Answer);
///     rig->Queue("phone_idle", true);
///
/// It can be told anything as soon as it is loaded, active or not, but its time passes only while it is running.
/// An unknown name throws.
class Rig : public Renderer, Playback::Listener {
 public:
  static void Describe(Type<Rig>& type);
  ~Rig() override;

  /// Stops everything, and takes another figure in its default skin.
  void SetFigure(std::shared_ptr<const Figure> other);
  const Figure& GetFigure() const;

  // ---- Tracks. A higher one lies over the lower ones. What is played once holds its last pose.

  /// Replaces what plays and waits on the track.
  PlaybackPtr SetAnimation(int track, std::string_view name, bool loop);
  /// Plays `delay` seconds after what is before it has ended, or has ended a round.
  PlaybackPtr AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  /// Eases back to what the lower tracks show.
  PlaybackPtr SetEmptyAnimation(int track, float mixSeconds);
  void ClearTrack(int track);
  void ClearTracks();

  /// The same for track 0.
  PlaybackPtr Play(std::string_view name) { return SetAnimation(0, name, false); }
  PlaybackPtr Loop(std::string_view name) { return SetAnimation(0, name, true); }
  PlaybackPtr Queue(std::string_view name, bool loop) { return AddAnimation(0, name, loop); }
  /// Plays once, and goes back to the loop that it interrupted.
  PlaybackPtr Interject(std::string_view name);

  /// Null on an empty track.
  PlaybackPtr Current(int track = 0) const;
  /// Empty on an empty track.
  std::string_view AnimationName(int track = 0) const;
  bool HasAnimation(std::string_view name) const { return GetFigure().animations.contains(name); }
  float Duration(std::string_view name) const { return FindAnimation(name).length; }
  /// The names of an animation's key events, in order.
  const std::vector<std::string>& EventNames(std::string_view name) const { return FindAnimation(name).eventNames; }

  float timeScale = 1;
  /// Goes on while the game's time stands still.
  bool unscaled = false;

  /// For all tracks, after the playback's own.
  Event<const Playback&> OnStart;
  Event<const Playback&> OnComplete;
  Event<const std::string&> OnEvent;

  /// The animations that scene events ask for.
  std::vector<Data> namesCalledWith;

  // ---- Looks

  /// Every figure has the skin "default".
  void SetSkin(std::string_view name);
  bool HasSkin(std::string_view name) const { return GetFigure().skins.contains(name); }
  const std::string& SkinName() const { return skinName; }

  /// Makes a slot show that group, or with an empty name nothing, whatever the animations say.
  void SetAttachment(std::string_view slot, std::string_view group);
  /// Empty when it shows nothing.
  std::string_view Attachment(std::string_view slot) const;
  /// Tints the groups of a slot, or the one group of that name.
  void SetSlotColor(std::string_view slot, Color tint);
  /// Undoes `SetAttachment` and `SetSlotColor`, and cuts a cross-fade short. The tracks go on.
  void SetToSetupPose();

  /// In the world: the pivot of a bone, or of what a slot shows or showed first.
  Vec2 BonePosition(std::string_view name) const;
  bool IsShown(std::string_view group) const;

  Box LocalBounds() const override;
  void Draw(Painter& painter) override;

 private:
  struct Entry {
    PlaybackPtr playback;
    const Figure::Animation* animation;
    float delay = 0;
    /// Of the playback before it; known once it is next in line.
    std::optional<double> startsAt;
  };
  /// The first entry plays, and the others wait.
  using Track = std::vector<Entry>;

  // rig_tracks.cpp
  const Figure::Animation& FindAnimation(std::string_view name) const;
  Entry MakeEntry(std::string_view name, bool loop) const;
  PlaybackPtr Replace(int track, Entry entry, float mixSeconds);
  void BeginMix(const Track& track, const Entry& next, float seconds);
  void Wake();
  Routine Run();
  bool IsMoving() const;
  void AdvanceTrack(int track, float seconds);
  void OnEnabled() override { Wake(); }
  void OnDisabled() override { running.Stop(); }
  void OnDestroyed() override { ClearTracks(); }
  void Started(Playback& playback) override { OnStart.Invoke(playback); }
  void Cued(Playback& playback, size_t cue) override;
  void Completed(Playback& playback) override;

  // rig.cpp
  void FinishLoading();
  int SlotIndex(std::string_view slot) const;
  int BoneIndex(std::string_view bone) const;
  const Pose& CurrentPose() const;
  template <class Visit>
  void ForEachPicture(Visit visit) const;

  std::shared_ptr<const Figure> figure;
  std::map<int, Track> tracks;
  RoutineHandle running;

  std::string skinName = "default";
  const Figure::Skin* skin = nullptr;
  std::map<int, int> forcedAttachments;
  std::vector<Color> tints;

  std::vector<Pose::Joint> mixFrom;
  float mixLeft = 0, mixLength = 0;
  /// The mix fades out of something that moved by itself.
  bool mixIsCalm = true;
  mutable Pose pose;
  mutable bool poseIsStale = true;

  /// What the scene file asks for.
  struct Wiring {
    Data name;
    Event<> calls;
  };
  Data firstAnimation, firstSkin;
  bool firstLoops = true;
  std::vector<Wiring> onEvents, afterAnimations;
};

}  // namespace engine
