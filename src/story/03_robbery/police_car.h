#pragma once

#include "location/items/item_def_click.h"

namespace story::robbery {

using namespace location;

/// The Sheriff's car: a siren that flashes blue and red in turn, whose red lamp is a hidden object, and a window that
/// a crank winds down a step at a time.
class PoliceCar : public Behaviour {
 public:
  static void Describe(Type<PoliceCar>& type);

  /// Does nothing while the siren runs, or once its red lamp has been taken.
  void EnableSirene();
  void OnSirenCollected();
  void OnWindowCrankClick(int index);
  /// After a restart: the window all the way down.
  void SetWindowOnLastPos();

  bool IsSirenRunning() const { return _sirenRoutine.IsRunning(); }
  bool IsWindowDown() const;

 private:
  static constexpr float kPhaseSeconds = 2;
  static constexpr float kPulseSeconds = 1;

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  bool HasSirenCollected() const;
  void StartSiren();
  Routine Siren();
  void Pulse(Ref<SpriteRenderer> lamp);
  void EnableRedSiren(bool enable);
  Vec2 WindowPosAt(float share) const;

  Ref<SpriteRenderer> _redSirenFindable, _blueSiren;
  Ref<ItemDefClick> _sirenDefClick;
  std::vector<Ref<Node>> _windowCranks;
  Ref<Node> _window;
  SoundInfo sirenSoundInfo, windowSoundInfo;

  AudioHandle _sirenAudio;
  std::optional<Vec2> _windowStartPos;
  Vec2 _windowFinalPos{5.154f, 1.835f};
  bool _hasSirenCollected = false;
  RoutineHandle _sirenRoutine;
  bool _needToRestart = false;
  /// Switched on and not yet taken. A routine is stopped before its host hears that it is disabled.
  bool _isSirenOn = false;
  bool _isWindowDown = false;
};

}  // namespace story::robbery
