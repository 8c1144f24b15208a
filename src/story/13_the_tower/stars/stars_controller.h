#pragma once

#include "engine/text/label.h"
#include "location/mini_game/mini_game.h"
#include "location/utilities/sound_actions.h"

namespace story::tower {

using namespace location;

class StarsAutoSolve;

/// The star objects of one row of the board, left to right.
struct StarsBoardRow {
  static void Describe(Type<StarsBoardRow>& type);

  std::vector<Ref<Node>> _row;
};

/// The star board upstairs: seven by seven stars, dark but for the corner (6, 6), where the chip stands. Each step the
/// chip slides to a dark star in line with it, by row, column or diagonal, over lit stars too, and lights every star
/// on the way. All 49 lit within 12 steps wins. Cells are (i, j): row of the board, then star of the row.
class StarsController : public Behaviour {
 public:
  static constexpr int INITIAL_STEPS_COUNT = 13;
  static constexpr int BOARD_WIDTH = 7;
  static constexpr int BOARD_HEIGHT = 7;

  static void Describe(Type<StarsController>& type);

  /// The one live board.
  static Ref<StarsController> Instance;

  void StartNewGame();
  void Restart() { StartNewGame(); }
  /// Replays the known solution, with no touches taken.
  void Skip();
  /// For whoever lays the board out: takes the rows "row_I" below the board's root and their stars "cell_I_J", in
  /// place of a list written by hand. The game never runs it.
  void AutoFillBoard();
  /// Slides the chip to the star, lighting the way, if a step is left.
  void Select(int indexI, int indexJ);

  int StepsCount() const { return _stepsCount; }
  bool IsShining(int i, int j) const { return IsOnBoard(i, j) && _starsShiningState[i][j]; }
  int LitCount() const;
  std::pair<int, int> ChipCell() const { return {_currentI, _currentJ}; }
  Ref<Node> Star(int i, int j) const;
  /// Whether the star takes a tap now.
  bool IsOffered(int i, int j) const;
  bool IsSkipping() const { return _isSkipping; }
  bool IsWon() const { return LitCount() == BOARD_WIDTH * BOARD_HEIGHT; }

  float MoveDuration = 0.35f;

 private:
  static bool IsOnBoard(int i, int j) { return i >= 0 && i < BOARD_HEIGHT && j >= 0 && j < BOARD_WIDTH; }

  void OnFirstFrame() override;
  void InitBoard();
  void UpdateSteps();
  /// Lights the stars strictly between the two, in order; returns how many.
  int FillPath(int startI, int startJ, int endI, int endJ);
  void SetStarShining(int i, int j, int count);
  void Highlight(int i, int j);
  void HideDarkStars(bool colliders);
  void OnChipArrived();

  Ref<MiniGame> _minigame;
  Ref<StarsAutoSolve> _autoSolve;
  Ref<SoundPlayActionUtility> _starActivate;
  Ref<Node> _boardRoot;
  std::vector<StarsBoardRow> _board;
  Ref<Node> _chip;
  Sprite _highlightedSprite, _selectedSprite;
  Ref<Label> _stepsCount_0, _stepsCount_1;
  Ref<Node> _outOfMoves, _noMoreMoves;

  int _stepsCount = INITIAL_STEPS_COUNT;
  std::array<std::array<bool, BOARD_WIDTH>, BOARD_HEIGHT> _starsShiningState{};
  int _currentI = -1;
  int _currentJ = -1;
  bool _isSkipping = false;
};

/// A press on one star of the board.
class StarCell : public Behaviour {
 public:
  static void Describe(Type<StarCell>& type);

  void SetIndex(int indexI, int indexJ) { i = indexI, j = indexJ; }

  int i = 0;
  int j = 0;

 private:
  void OnPointerDown() override;
};

/// The paid skip: twelve moves that light the whole board, one every 2.15 s.
class StarsAutoSolve : public Behaviour {
 public:
  static constexpr float kStepSeconds = 2.15f;
  static constexpr std::array<std::pair<int, int>, 12> kSolution{
      {{1, 1}, {1, 6}, {6, 1}, {2, 1}, {6, 5}, {6, 2}, {2, 6}, {5, 6}, {0, 1}, {0, 6}, {6, 0}, {0, 0}}};

  static void Describe(Type<StarsAutoSolve>& type);

  void Solve();

 private:
  Routine Run();

  Ref<StarsController> _controller;
};

}  // namespace story::tower
