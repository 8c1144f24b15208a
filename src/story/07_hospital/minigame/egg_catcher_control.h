#pragma once

#include "location/items/item_def_click.h"
#include "location/mini_game/mini_game.h"
#include "location/utilities/sound_actions.h"
#include "story/07_hospital/minigame/egg_spawner.h"
#include "story/07_hospital/minigame/eggs_progress_bar.h"

namespace story::hospital {

/// The egg run. Eggs roll along a path over a row of platforms, of which the player keeps one switched on with the
/// buttons below; an egg over a platform that is off falls and breaks. Ten home win, five broken lose.
class EggCatcherControl : public Behaviour {
 public:
  static constexpr int MAX_LIVES_COUNT = 5;
  /// The game that runs; the eggs report to it.
  static inline Ref<EggCatcherControl> Instance;

  static void Describe(Type<EggCatcherControl>& type);

  void OnEggDelivered();
  void OnEggCrashed();
  void Win();
  void GameOver();

  int LivesCount() const { return _livesCount; }
  bool IsWon() const { return state == State::Won; }
  bool IsCountingDown() const { return countDown.IsRunning(); }

  Event<> OnGameStarted;

 private:
  enum class State { Waiting, CountingDown, Playing, Won, Over };

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  void OnInitialTextCompleted();
  void StartGame();
  Routine CountDown();
  void Restart();
  void Skip();
  void ButtonClicked(int index);

  Ref<MiniGame> _minigame;
  std::vector<Ref<ItemDefClick>> _buttons;
  /// One for each button.
  std::vector<Ref<Node>> _platforms;
  Ref<EggSpawner> _eggSpawner;
  Ref<EggsProgressBar> _progressBar;
  Ref<SoundPlayActionUtility> _countDownSound;
  Ref<SoundPlayActionUtility> _eggCrashedSound;
  /// Each egg that lands in the basket.
  Ref<SoundPlayActionUtility> _eggDeliveredSound;
  Ref<Node> _gameOver;
  std::vector<Ref<Node>> _lives;
  Ref<Node> _countDown;
  Ref<SpriteRenderer> _countDownRenderer;
  /// One a second.
  std::vector<Sprite> _countDownSprites;

  int _livesCount = MAX_LIVES_COUNT;
  bool _startCalled = false;
  bool areButtonsWired = false;
  State state = State::Waiting;
  RoutineHandle countDown;
};

}  // namespace story::hospital
