#pragma once

#include "location/location_base.h"

namespace location {

/// A flip book. Its first frame comes one interval after it starts; unless it loops, it stops on its last.
class FrameAnimBase : public Behaviour {
 public:
  static void Describe(Type<FrameAnimBase>& type);

  /// Goes on from where it stopped, or from the beginning when it had run out.
  virtual void StartAnim();
  void StopAnim();
  /// Rewinds, playing or not.
  void Reset();
  bool IsPlaying() const { return !isStopped; }

  virtual int ItemsCount() const = 0;
  virtual void ChangeState(int itemIndex) = 0;

  void OnFirstFrame() override;
  void OnFrame() override;

  /// Seconds; 0 turns a page in every frame.
  float timeInterval = 0.1f;
  bool isPlayingOnStart = true;
  bool isLooping = false;

 private:
  float timer = 0;
  /// Of the next frame to show.
  int ind = 0;
  bool isStopped = false;
  /// Someone has started or stopped it, which `isPlayingOnStart` must not undo.
  bool blockStartMethodWorkStopped = false;
};

/// Of pictures, on its own object.
class FrameSpriteAnimation : public FrameAnimBase {
 public:
  static void Describe(Type<FrameSpriteAnimation>& type);

  int ItemsCount() const override { return static_cast<int>(frames.size()); }
  void ChangeState(int itemIndex) override { sr->sprite = frames.at(itemIndex); }

  std::vector<Sprite> frames;

 private:
  void OnCreated() override { sr = node->Get<SpriteRenderer>(); }

  Ref<SpriteRenderer> sr;
};

/// Of objects, one of which is active at a time.
class FrameAnimObjects : public FrameAnimBase {
 public:
  static void Describe(Type<FrameAnimObjects>& type);

  int ItemsCount() const override { return static_cast<int>(Items.size()); }
  void ChangeState(int itemIndex) override { ActivateItem(itemIndex); }
  void StartAnim() override;
  void OnFirstFrame() override;

  /// Shows the first object. Until then `ActivateItem` does nothing.
  void InitState();
  void ActivateItem(int index);

  std::vector<Ref<Node>> Items;

 private:
  void InitStateOnce();

  Ref<Node> currentActiveGo;
  bool isInitState = false;
};

}  // namespace location
