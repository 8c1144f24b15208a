#pragma once

#include "core/narrative/narrative_provider.h"
#include "location/mini_game/mini_game_ui.h"
#include "location/mini_game/mini_game_win_animation.h"
#include "location/screens/ways_out.h"
#include "location/texts/editor_text.h"

namespace location {

class Location;

/// What every mini-game has around its puzzle: an opening line, blockers, paid buttons and a win animation. The puzzle
/// listens to the buttons of `UI()` and decides what they do.
class MiniGame : public Behaviour {
 public:
  static void Describe(Type<MiniGame>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  /// For a mini-game that is laid out around (0, -10, -20): moves it there. One that is drawn in place needs no call.
  void Initialize();

  /// Plays once: a later call does nothing, and its callback is dropped.
  void PlayMiniGameWinAnimation(Action OnAnimationComplete, bool disableMiniGameInteraction);
  /// Switches the puzzle's field. The buttons lie in front of it.
  void EnableMiniGameInteraction(bool enable);
  /// While true, the player cannot close the mini-game. From a paid skip until the win has played, they cannot in any
  /// case, and nor can they leave its screen or side.
  void EnableCloseGameBlocker(bool enable);
  void CompleteMiniGame();

  Ref<MiniGameUI> UI() const { return miniGameUI; }

  Ref<MiniGameUI> miniGameUI;
  Ref<Location> CurrentLocation;

  Event<> OnMiniGameComplete;
  /// Never raised without an opening line.
  Event<> OnInitialTextCompleted;
  /// At the start of the win animation, or on completion without one.
  Event<> OnWon;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDisabled() override;
  void TakeNamesFromLocation();
  void Win();
  void StartBlocking();
  Routine BlockWhileBusy();
  void HoldUntilWon();
  void ReleaseHold();
  void UpdateCloseButton();

  Ref<Collider> miniGameInteractionBlocker;
  Ref<MiniGameWinAnimationController> winAnimationController;
  /// The collider through which the mini-game is closed.
  Ref<Collider> closeGameBlocker;
  /// Takes every touch while a skip or the win plays: as long as the puzzle keeps its field switched off and has not
  /// finished winning, but at most `longestBlock` seconds, so that no puzzle can lock the player in.
  Ref<Node> busyBlocker;
  float longestBlock = 20;
  RoutineHandle blocking;
  EditorText InitialDialog;

  Ref<NarrativeProvider> _narrativeProvider;
  bool _isNarrativeActive = false;
  bool isWon = false;
  bool isWinPlaying = false;
  bool isWinAnimationStarted = false;
  bool isCloseBlocked = false;
  /// From a paid skip until the win, which the skip's coins have bought.
  WaysOutHold skipHold;
};

}  // namespace location
