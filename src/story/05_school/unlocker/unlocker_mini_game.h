#pragma once

#include "location/mini_game/mini_game_ui.h"
#include "story/05_school/unlocker/lock_pin.h"

namespace story::school {

/// A lock picked pin by pin. A tap stops the moving pin: inside its band it stays and the next one starts; outside it
/// every pin drops, one after another, and the lock starts again from the first.
class UnlockerMiniGame : public Behaviour {
 public:
  static void Describe(Type<UnlockerMiniGame>& type);

  /// The tap on the lock. Nothing once the lock is open.
  void OnLockClicked();

  bool IsRestarting() const { return restarting.IsRunning(); }
  bool IsFinished() const { return _isFinished; }
  int ActivePinIndex() const { return _activePinIndex; }
  /// Whether a tap now would set the moving pin.
  bool IsActivePinInGap() const { return !IsRestarting() && !_isFinished && pins.at(_activePinIndex)->IsInWinGap(); }

  Event<> OnGameFinished;
  Event<> OnPinSetRight;
  Event<> OnRestartStarted;
  Event<> OnRestartFinished;

 private:
  void OnFirstFrame() override;
  void StartPin(int index);
  void StopEveryPin();
  Routine Restart();
  Routine Skip();

  std::vector<Ref<LockPin>> pins;
  Ref<Node> unlocker;
  Ref<MiniGameUI> miniGameUI;

  int _activePinIndex = 0;
  bool _isFinished = false;
  RoutineHandle restarting;
};

}  // namespace story::school
