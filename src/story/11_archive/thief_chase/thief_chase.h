#pragma once

#include "engine/text/label.h"
#include "location/items/item_def_click.h"
#include "location/mini_game/mini_game.h"
#include "location/utilities/sound_actions.h"

namespace story::archive {

using namespace location;

/// A cell of the board: x is the column, y the row.
struct GridPos {
  int x = 0;
  int y = 0;
  bool operator==(const GridPos&) const = default;
};
/// `[x, y]`.
void Read(Loader& loader, const Data& data, GridPos& value);
int Distance(GridPos a, GridPos b);

/// The cells of one row, by column.
struct ThiefChaseBoardRow {
  static void Describe(Type<ThiefChaseBoardRow>& type) { type.Field("_row", &ThiefChaseBoardRow::_row); }
  std::vector<Ref<Node>> _row;
};

/// Where a thief runs: away from the nearer detective, and by chance between equals.
class ThiefAI : public Behaviour {
 public:
  static void Describe(Type<ThiefAI>& type) {}

  GridPos GetNextThiefMove(GridPos currentThiefPos, GridPos det1, GridPos det2, GridPos otherThiefPos) const;
};

class GameAutoSolver;

/// A chase of two thieves by two detectives on a board of 8 by 5. A detective catches a thief by tapping its cell from
/// beside it; a thief that runs onto a detective is caught as well.
class ThiefChaseGameManager : public Behaviour {
 public:
  static constexpr int BOARD_WIDTH = 8;
  static constexpr int BOARD_HEIGHT = 5;
  /// How far in front of the cells the pieces stand, and still behind the field's blocker.
  static constexpr float CHAR_Z_OFFSET = -0.2f;
  static constexpr GridPos kNowhere{-100, -100};
  static constexpr float kOpenScale = 1.57f;
  static constexpr int kMoves = 8;

  static void Describe(Type<ThiefChaseGameManager>& type);

  static bool IsOnBoard(GridPos pos) { return pos.x >= 0 && pos.x < BOARD_WIDTH && pos.y >= 0 && pos.y < BOARD_HEIGHT; }

  void InitializeBoard();
  void ResetGame();
  void Restart();
  void Skip();
  void SelectPlayer(int index, bool select);
  void CellClicked(int x, int y);
  void SetDetectivePos(int index, GridPos pos, bool fromSkip);
  void SetThiefPos(int index, GridPos pos);
  void CatchThief(int thiefIndex);
  void CheckWinCondition();
  void EndPlayerTurn();
  void RunAITurn();
  void CheckAICollisionCatch();
  void UpdateMovesText();
  std::vector<GridPos> GetValidMoves(GridPos cell) const;

  /// What the skip calls between its steps.
  void CheckInstantCatch(GridPos cell);
  void CheckCollisionCatch(int index);
  void DecreaseMoves();

  void SetSkipping(bool skipping) { isSkipping = skipping; }
  bool IsSkipping() const { return isSkipping; }
  bool AIMakingAMove() const { return aiMakingAMove; }
  bool IsThiefCaught(int index) const { return index == 1 ? _isThief1Caught : _isThief2Caught; }
  bool IsWon() const { return _isThief1Caught && _isThief2Caught; }
  bool IsOutOfMoves() const { return _movesLeft < 0; }
  /// Neither the thieves nor the skip are moving, and the game goes on.
  bool AwaitsPlayer() const {
    return !aiMakingAMove && !aiTurn.IsRunning() && !isSkipping && !IsWon() && !IsOutOfMoves();
  }
  GridPos GetThiefPos(int index) const { return index == 1 ? Thief1Pos : Thief2Pos; }
  GridPos GetDetectivePos(int index) const { return index == 1 ? Detective1Pos : Detective2Pos; }
  GridPos GetCagePos(int index) const { return index == 1 ? _thief1CagePos : _thief2CagePos; }
  int MovesLeft() const { return _movesLeft; }
  int SelectedPlayerIndex() const { return _selectedPlayerIndex; }
  bool HasMoved(int index) const { return index == 1 ? _det1MovedThisTurn : _det2MovedThisTurn; }
  bool IsHighlighted(GridPos pos) const;
  Ref<Node> Cell(GridPos pos) const;
  Ref<Node> Piece(std::string_view which) const;
  void CompleteMinigame() {}
  void MovePlayer(int index, GridPos newPos);
  void AutoFillBoard();

  Ref<Node> _root;
  Ref<MiniGame> _minigame;
  Ref<Label> _movesCountText;
  Ref<Node> _ranOutOfMovesState;
  Ref<GameAutoSolver> _autoSolver;
  Ref<Node> _boardRoot;
  std::vector<ThiefChaseBoardRow> _board;
  Ref<ThiefAI> _thiefAI;
  Ref<Node> _thief1, _thief2, _detective1, _detective2;
  Ref<Node> _detective1Outline, _detective2Outline;
  Ref<Node> _thief1Cage, _thief2Cage;
  Ref<SoundPlayActionUtility> _agentMoveSound, _robberMoveSound, _robberCaughtSound;

  GridPos Thief1Pos, Thief2Pos, Detective1Pos, Detective2Pos;

 private:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void FinishAction(int index);
  void ClearHighlights();
  void Highlight(GridPos pos, bool on);
  void UpdateCharacterPosition(Ref<Node> charObj, GridPos gridPos, float duration, float delay, Action OnComplete);
  void PlaceAtOnce(Ref<Node> charObj, GridPos gridPos);
  /// A restart or a skip: nothing of a turn under way may follow it.
  void StopTurn();
  Routine AITurnAfterPause();
  void ThiefMoveEnded(bool isSecond);
  void Interaction(bool on);
  Routine Zoom(float to);

  bool _isThief1Caught = false;
  bool _isThief2Caught = false;
  bool isSkipping = false;
  GridPos _thief1CagePos = kNowhere;
  GridPos _thief2CagePos = kNowhere;
  int _movesLeft = kMoves;
  int _selectedPlayerIndex = -1;
  bool _det1MovedThisTurn = false;
  bool _det2MovedThisTurn = false;
  bool aiMakingAMove = false;
  Vec3 restScale{1};
  RoutineHandle aiTurn;
  RoutineHandle zoom;
};

/// A detective's piece: a tap selects it, and a second tap lets it go.
class PlayerMoveControl : public Behaviour {
 public:
  static void Describe(Type<PlayerMoveControl>& type);

  void Deselect();

  Ref<ThiefChaseGameManager> _gameManager;
  int _playerIndex = -1;
  bool _selected = false;

 private:
  void OnPointerDown() override;
};

/// The paid skip: the game is played from the start by a fixed list of turns that catches both thieves.
class GameAutoSolver : public Behaviour {
 public:
  struct SolutionStep {
    static void Describe(Type<SolutionStep>& type);
    GridPos Det1Move, Det2Move, Thief1Move, Thief2Move;
  };

  static void Describe(Type<GameAutoSolver>& type);

  void StartSolving();
  void StopSolving();
  bool IsSolving() const { return solving.IsRunning(); }

  Ref<ThiefChaseGameManager> _gameManager;
  float _skipStepDelay = 0.4f;
  std::vector<SolutionStep> _winningSolution;

 private:
  void OnFirstFrame() override;
  Routine Solve();

  RoutineHandle solving;
};

}  // namespace story::archive
