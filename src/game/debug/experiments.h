#pragma once

#include "engine/audio/audio_source.h"
#include "game/game_base.h"

// Behaviours for trying things out on a device. No scene of the game carries one.

namespace game {

/// Feeds a `Graph` material with a window that slides over random values.
class GraphTest : public Behaviour {
 public:
  static void Describe(Type<GraphTest>& type);

  /// Copies `count` values from `index` on into `curPrice`, and returns the place there of the first of the highest.
  int updateCurrentPrices(int index, int count);

  Ref<SpriteRenderer> sr;
  std::vector<float> totalPrices;
  std::vector<float> curPrice;

 private:
  void OnFirstFrame() override { StartRoutine(Slide()); }
  Routine Slide();
};

/// Asks for the audio focus whenever the application gains the focus.
class TobrinTestCode : public Behaviour {
 public:
  static void Describe(Type<TobrinTestCode>&) {}

 private:
  void OnAppFocus(bool hasFocus) override;
};

/// Plays a clip quietly through the night, and raises it over the last hour.
class Suslik : public Behaviour {
 public:
  static void Describe(Type<Suslik>& type);

 private:
  void OnFirstFrame() override;

  Ref<AudioSource> audioSource;
  AudioClip clip;
};

/// Names kept for a recorder of the player's actions.
namespace autoplay {

enum class PlayActionType { Swipe, Drag, Click, DoubleClick };
class AutoPlay {};
class PlayAction {};
class PlayActionData {};

class PlayActionsRecorder : public Behaviour {
 public:
  static void Describe(Type<PlayActionsRecorder>&) {}
};

}  // namespace autoplay

}  // namespace game
