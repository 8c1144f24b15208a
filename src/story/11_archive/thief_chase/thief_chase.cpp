/*
 * Plays a turn-based chase on a grid, from the taps on detectives and cells to the thieves'
 * replies, the win and the skip. A tap on a PlayerMoveControl selects a detective and lights the
 * cells he may act on; CellClicked then moves him or catches a thief. Once both detectives have
 * acted, EndPlayerTurn counts the turn and starts a routine in which ThiefAI picks the thieves'
 * cells. Grid positions change at once and the pieces follow by tween, so the rules read the
 * positions, not the nodes. GameAutoSolver drives the same manager from a fixed list, with
 * isSkipping set to keep the player's selections out.
 */
#include "story/11_archive/thief_chase/thief_chase.h"

#include "location/screens/ways_out.h"

namespace story::archive {
namespace {

// One cell along a row or a column, with no diagonals. Thieves and detectives share these steps.
constexpr std::array<GridPos, 4> kSteps{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
constexpr float kDetectiveSeconds = 0.4f;
constexpr float kThiefSeconds = 0.5f;
constexpr float kTurnPause = 0.5f;
constexpr float kZoomSeconds = 0.5f;

GridPos operator+(GridPos a, GridPos b) { return {a.x + b.x, a.y + b.y}; }

}  // namespace

// The pair is read as a Vec2 through another overload and then rounded. A plain cast would cut
// 2.9999 down to 2, where rounding gives 3.
void Read(Loader& loader, const Data& data, GridPos& value) {
  Vec2 read{0};
  Read(loader, data, read);
  value = {static_cast<int>(std::lround(read.x)), static_cast<int>(std::lround(read.y))};
}

// Counts steps along rows and columns, so 1 means side by side and a diagonal neighbour is 2 away.
int Distance(GridPos a, GridPos b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// ---- The thieves

GridPos ThiefAI::GetNextThiefMove(GridPos currentThiefPos, GridPos det1, GridPos det2, GridPos otherThiefPos) const {
  // A corner leaves two candidates and an edge three. One other thief can block no more than one
  // of them, so a thief on the board has somewhere to go.
  std::vector<GridPos> candidates;
  for (const GridPos step : kSteps) {
    const GridPos next = currentThiefPos + step;
    if (ThiefChaseGameManager::IsOnBoard(next)) candidates.push_back(next);
  }
  // Shuffles from the back: a random one of the first n candidates is swapped into place n - 1,
  // which is then left alone. The search below keeps the first of equal scores, so the shuffle is
  // what makes a tie fall by chance.
  for (int n = static_cast<int>(candidates.size()); n > 1;) {
    const int k = Random::Range(0, n);
    --n;
    std::swap(candidates[k], candidates[n]);
  }
  GridPos best = currentThiefPos;
  int bestScore = -1;
  for (const GridPos candidate : candidates) {
    if (candidate == otherThiefPos) continue;
    // The nearer detective sets the score. From {1, 2}, with detectives at {3, 2} and {4, 2}, the
    // cells above, below and to the left score 3 and {2, 2} scores 1. A detective's own cell
    // scores 0 but is not ruled out: a thief in the corner {0, 0} with detectives on {0, 1} and
    // {1, 0} runs onto one of them.
    const int score = std::min(Distance(candidate, det1), Distance(candidate, det2));
    if (score > bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}
REGISTER_COMPONENT(ThiefAI);

// ---- The board

void ThiefChaseGameManager::Describe(Type<ThiefChaseGameManager>& type) {
  using Self = ThiefChaseGameManager;
  type.Required("_root", &Self::_root).Required("_minigame", &Self::_minigame);
  // The entries given as Field are tested before use or, like the board and the AI, looked up in
  // OnFirstFrame when they are not set.
  type.Field("_movesCountText", &Self::_movesCountText).Field("_ranOutOfMovesState", &Self::_ranOutOfMovesState);
  type.Required("_autoSolver", &Self::_autoSolver)
      .Field("_boardRoot", &Self::_boardRoot)
      .Field("_board", &Self::_board);
  type.Field("_thiefAI", &Self::_thiefAI);
  type.Required("_thief1", &Self::_thief1).Required("_thief2", &Self::_thief2);
  type.Required("_detective1", &Self::_detective1).Required("_detective2", &Self::_detective2);
  type.Required("_detective1Outline", &Self::_detective1Outline)
      .Required("_detective2Outline", &Self::_detective2Outline);
  type.Field("_thief1Cage", &Self::_thief1Cage).Field("_thief2Cage", &Self::_thief2Cage);
  type.Field("_agentMoveSound", &Self::_agentMoveSound).Field("_robberMoveSound", &Self::_robberMoveSound);
  type.Field("_robberCaughtSound", &Self::_robberCaughtSound);
  type.Handler("Restart", &Self::Restart).Handler("Skip", &Self::Skip).Handler("ResetGame", &Self::ResetGame);
  type.Bool("IsSkipping", &Self::IsSkipping).Bool("AIMakingAMove", &Self::AIMakingAMove);
  type.Bool("BothCaught", &Self::IsWon).Bool("IsOutOfMoves", &Self::IsOutOfMoves);
  type.Bool("AwaitsPlayer", &Self::AwaitsPlayer);
}
REGISTER_COMPONENT(ThiefChaseGameManager);

// The board has to be filled before InitializeBoard hooks up its cells and before ResetGame places
// the pieces, since a piece without a cell is not moved.
void ThiefChaseGameManager::OnFirstFrame() {
  if (!_thiefAI) _thiefAI = node->Get<ThiefAI>();
  if (_board.empty()) AutoFillBoard();
  InitializeBoard();
  _minigame->UI()->OnSkipClicked.Add(this, &ThiefChaseGameManager::Skip);
  _minigame->UI()->OnRestartClicked.Add(this, &ThiefChaseGameManager::Restart);
  ResetGame();
}

void ThiefChaseGameManager::AutoFillBoard() {
  if (!_boardRoot) {
    Log::Error("Please assign the 'Board' transform!");
    return;
  }
  _board.clear();
  for (int y = 0; y < BOARD_HEIGHT; ++y) {
    const Ref<Node> row = _boardRoot->Find(fmt::format("row_{}", y));
    if (!row) continue;
    ThiefChaseBoardRow cells;
    // Names carry the row first: cell_2_6 is the position {6, 2}. The result of each search is
    // stored even if it is empty, so that the columns keep their numbers; users of a cell test it.
    for (int x = 0; x < BOARD_WIDTH; ++x) cells._row.push_back(row->Find(fmt::format("cell_{}_{}", y, x)));
    _board.push_back(std::move(cells));
  }
  Log::Info("Board filled: {} rows", _board.size());
}

void ThiefChaseGameManager::OnEnabled() {
  // A scale of 1 stands for "not read yet". Later openings keep the stored scale, which Zoom and
  // OnDisabled both start again from.
  if (restScale == Vec3(1) && _root) restScale = _root->LocalScale();
  zoom.Stop();
  zoom = StartRoutine(Zoom(kOpenScale));
}

void ThiefChaseGameManager::OnDisabled() {
  // Nothing runs while it is away, so it is back at rest at once, and a detective on his way arrives.
  if (_root) _root->SetLocalScale(restScale);
  for (const Ref<Node>& piece : {_detective1, _detective2}) tween::Complete(piece);
  // Zoom or a move may have switched the interaction off and been cut short before giving it back.
  _minigame->EnableMiniGameInteraction(true);
}

Routine ThiefChaseGameManager::Zoom(float to) {
  _minigame->EnableMiniGameInteraction(false);
  _root->SetLocalScale(restScale);
  co_await tween::Scale(_root, Vec2(restScale) * to, kZoomSeconds);
  // A skip or a thieves' move may have begun during the zoom, and the board must then stay closed
  // to taps.
  if (!isSkipping && !aiMakingAMove) Interaction(true);
}

void ThiefChaseGameManager::Interaction(bool on) {
  // A won game stays still under its win.
  _minigame->EnableMiniGameInteraction(on && !IsWon());
}

// Cells start unlit and without a collider, so a cell can be tapped only after Highlight has
// opened it. The callbacks are cleared before one is added, which keeps a second call from making
// one tap count twice.
void ThiefChaseGameManager::InitializeBoard() {
  for (int y = 0; y < std::ssize(_board); ++y) {
    for (int x = 0; x < std::ssize(_board[y]._row); ++x) {
      const Ref<Node> cell = _board[y]._row[x];
      if (!cell) continue;
      if (const auto renderer = cell->Get<SpriteRenderer>()) renderer->SetEnabled(false);
      if (const auto collider = cell->Get<Collider>()) collider->SetEnabled(false);
      if (const auto item = cell->Get<ItemDefClick>()) {
        // A cell is used many times in a game, so it must stay clickable after its action.
        item->SetDisableInteractionAtFinish(false);
        item->OnActionFinishedCallback.Clear();
        item->OnActionFinishedCallback.Add(this, [this, x, y] { CellClicked(x, y); });
      }
    }
  }
}

// Gives an empty reference for a position outside the filled board, kNowhere included, and checks
// the row's own length because rows may differ.
Ref<Node> ThiefChaseGameManager::Cell(GridPos pos) const {
  if (pos.y < 0 || pos.y >= std::ssize(_board) || pos.x < 0 || pos.x >= std::ssize(_board[pos.y]._row)) return {};
  return _board[pos.y]._row[pos.x];
}

// Any name other than the first three gives the second detective.
Ref<Node> ThiefChaseGameManager::Piece(std::string_view which) const {
  if (which == "thief1") return _thief1;
  if (which == "thief2") return _thief2;
  if (which == "detective1") return _detective1;
  return _detective2;
}

void ThiefChaseGameManager::Highlight(GridPos pos, bool on) {
  const Ref<Node> cell = Cell(pos);
  if (!cell) return;
  if (const auto renderer = cell->Get<SpriteRenderer>()) renderer->SetEnabled(on);
  if (const auto collider = cell->Get<Collider>()) collider->SetEnabled(on);
}

// The collider doubles as the record of the highlight; no separate flag is kept.
bool ThiefChaseGameManager::IsHighlighted(GridPos pos) const {
  const Ref<Node> cell = Cell(pos);
  const auto collider = cell ? cell->Get<Collider>() : Ref<Collider>();
  return collider && collider->IsEnabled();
}

void ThiefChaseGameManager::ClearHighlights() {
  for (int y = 0; y < BOARD_HEIGHT; ++y) {
    for (int x = 0; x < BOARD_WIDTH; ++x) Highlight({x, y}, false);
  }
}

// With the tweens killed, ThiefMoveEnded cannot be counted on to clear aiMakingAMove, so it is
// cleared by hand. Left set, it would keep the detectives deaf to taps.
void ThiefChaseGameManager::StopTurn() {
  aiTurn.Stop();
  for (const Ref<Node>& piece : {_thief1, _thief2, _detective1, _detective2}) tween::Kill(piece);
  aiMakingAMove = false;
}

// Puts all four pieces on the middle row and gives back the 8 moves. It leaves isSkipping alone,
// because Solve sets that flag just before calling here.
void ThiefChaseGameManager::ResetGame() {
  StopTurn();
  _isThief1Caught = _isThief2Caught = false;
  _movesLeft = kMoves;
  _selectedPlayerIndex = -1;
  Thief1Pos = {1, 2};
  Thief2Pos = {6, 2};
  Detective1Pos = {3, 2};
  Detective2Pos = {4, 2};
  _det1MovedThisTurn = _det2MovedThisTurn = false;
  _detective1Outline->SetActive(true);
  _detective2Outline->SetActive(true);
  _thief1CagePos = _thief2CagePos = kNowhere;
  PlaceAtOnce(_thief1, Thief1Pos);
  PlaceAtOnce(_thief2, Thief2Pos);
  PlaceAtOnce(_detective1, Detective1Pos);
  PlaceAtOnce(_detective2, Detective2Pos);
  for (const Ref<Node>& piece : {_detective1, _detective2}) {
    // The flag is cleared directly, since Deselect would call back into SelectPlayer.
    if (const auto control = piece->Get<PlayerMoveControl>()) control->_selected = false;
  }
  if (_thief1Cage) _thief1Cage->SetActive(false);
  if (_thief2Cage) _thief2Cage->SetActive(false);
  if (_ranOutOfMovesState) _ranOutOfMovesState->SetActive(false);
  ClearHighlights();
  UpdateMovesText();
}

void ThiefChaseGameManager::Restart() {
  StopTurn();
  _autoSolver->StopSolving();
  // Stopping the solver cuts Solve off before the line that clears this flag. While it is set,
  // SelectPlayer ignores the player.
  isSkipping = false;
  ResetGame();
  Interaction(true);
}

void ThiefChaseGameManager::Skip() {
  StopTurn();
  if (_ranOutOfMovesState) _ranOutOfMovesState->SetActive(false);
  _minigame->EnableMiniGameInteraction(false);
  _autoSolver->StartSolving();
}

// Old highlights go first, whether the call selects or deselects. A detective who has already
// moved this turn gets no new ones.
void ThiefChaseGameManager::SelectPlayer(int index, bool select) {
  if (isSkipping) return;
  ClearHighlights();
  if (HasMoved(index)) return;
  if (!select) {
    _selectedPlayerIndex = -1;
    return;
  }
  _selectedPlayerIndex = index;
  // Only one detective is chosen at a time.
  const Ref<Node> other = index == 1 ? _detective2 : _detective1;
  if (const auto control = other->Get<PlayerMoveControl>()) control->_selected = false;
  for (const GridPos move : GetValidMoves(GetDetectivePos(index))) Highlight(move, true);
}

// A free thief's cell stays in the list, because tapping it is how he is caught; a caged one's
// cell is blocked. At the start detective 1 on {3, 2} may go to {3, 3}, {3, 1} and {2, 2}, while
// {4, 2} is held by the other detective.
std::vector<GridPos> ThiefChaseGameManager::GetValidMoves(GridPos cell) const {
  std::vector<GridPos> moves;
  for (const GridPos step : kSteps) {
    const GridPos next = cell + step;
    if (!IsOnBoard(next) || next == Detective1Pos || next == Detective2Pos) continue;
    if ((_isThief1Caught && next == _thief1CagePos) || (_isThief2Caught && next == _thief2CagePos)) continue;
    moves.push_back(next);
  }
  return moves;
}

// A catch uses up the detective's action but leaves him where he stands. A tap that is refused
// returns before FinishAction, so it costs nothing.
void ThiefChaseGameManager::CellClicked(int x, int y) {
  const GridPos cell{x, y};
  if (_selectedPlayerIndex == -1 || Distance(cell, GetDetectivePos(_selectedPlayerIndex)) != 1) return;
  const int selected = _selectedPlayerIndex;
  if (!_isThief1Caught && Thief1Pos == cell) {
    CatchThief(1);
  } else if (!_isThief2Caught && Thief2Pos == cell) {
    CatchThief(2);
  } else {
    if (cell == Detective1Pos || cell == Detective2Pos) return;
    if ((_isThief1Caught && cell == _thief1CagePos) || (_isThief2Caught && cell == _thief2CagePos)) return;
    SetDetectivePos(selected, cell, false);
  }
  FinishAction(selected);
}

void ThiefChaseGameManager::FinishAction(int index) {
  (index == 1 ? _detective1Outline : _detective2Outline)->SetActive(false);
  (index == 1 ? _det1MovedThisTurn : _det2MovedThisTurn) = true;
  const Ref<Node> piece = index == 1 ? _detective1 : _detective2;
  // The moved flag is already set, so SelectPlayer returns early on this call and does not reset
  // the chosen index. That is why the next line does it.
  if (const auto control = piece->Get<PlayerMoveControl>()) control->Deselect();
  _selectedPlayerIndex = -1;
  ClearHighlights();
  // Once both thieves are caught, nothing of the turn follows.
  if (IsWon()) return;
  if (_det1MovedThisTurn && _det2MovedThisTurn) EndPlayerTurn();
}

// The position changes now and the piece arrives 0.4 seconds later, with taps off until then. On
// arrival the interaction stays off if the skip made the move or the thieves are already moving.
void ThiefChaseGameManager::SetDetectivePos(int index, GridPos pos, bool fromSkip) {
  _minigame->EnableMiniGameInteraction(false);
  if (_agentMoveSound) _agentMoveSound->PlayClip();
  (index == 1 ? Detective1Pos : Detective2Pos) = pos;
  UpdateCharacterPosition(index == 1 ? _detective1 : _detective2, pos, kDetectiveSeconds, 0,
                          Action(this, [this, fromSkip] {
                            if (!fromSkip && !aiMakingAMove) Interaction(true);
                          }));
}

void ThiefChaseGameManager::SetThiefPos(int index, GridPos pos) {
  (index == 1 ? Thief1Pos : Thief2Pos) = pos;
  if (_robberMoveSound) _robberMoveSound->PlayClip();
  PlaceAtOnce(index == 1 ? _thief1 : _thief2, pos);
}

// Neither the distance nor a thief on the new cell is looked at here; the caller answers for the
// move.
void ThiefChaseGameManager::MovePlayer(int index, GridPos newPos) {
  SetDetectivePos(index, newPos, false);
  FinishAction(index);
}

void ThiefChaseGameManager::PlaceAtOnce(Ref<Node> charObj, GridPos gridPos) {
  const Ref<Node> cell = Cell(gridPos);
  if (!charObj || !cell || !IsOnBoard(gridPos)) return;
  // A tween still running would pull the piece away from its new place.
  tween::Kill(charObj);
  charObj->SetPosition(Vec2(cell->Position()));
  const Vec3 local = charObj->LocalPosition();
  charObj->SetLocalPosition(Vec3(local.x, local.y, CHAR_Z_OFFSET));
}

void ThiefChaseGameManager::UpdateCharacterPosition(Ref<Node> charObj, GridPos gridPos, float duration, float delay,
                                                    Action OnComplete) {
  const Ref<Node> cell = Cell(gridPos);
  if (!charObj || !cell || !IsOnBoard(gridPos)) return;
  tween::Move(charObj, Vec2(cell->Position()), duration).Delay(delay).OnComplete(this, [charObj, OnComplete] {
    const Vec3 local = charObj->LocalPosition();
    charObj->SetLocalPosition(Vec3(local.x, local.y, CHAR_Z_OFFSET));
    if (OnComplete) OnComplete();
  });
}

// Callers first make sure the thief is still free: a second catch would copy kNowhere over the
// cage's position. The cage takes the thief's cell before that cell is given up, and from then on
// no tap or step can match the caught thief.
void ThiefChaseGameManager::CatchThief(int thiefIndex) {
  Log::Info("Thief {} Captured!", thiefIndex);
  const bool first = thiefIndex == 1;
  (first ? _isThief1Caught : _isThief2Caught) = true;
  const Ref<Node> cage = first ? _thief1Cage : _thief2Cage;
  if (_robberCaughtSound) _robberCaughtSound->PlayClip();
  GridPos& cagePos = first ? _thief1CagePos : _thief2CagePos;
  GridPos& thiefPos = first ? Thief1Pos : Thief2Pos;
  cagePos = thiefPos;
  if (cage) {
    cage->SetActive(true);
    PlaceAtOnce(cage, cagePos);
  }
  thiefPos = kNowhere;
  CheckWinCondition();
}

void ThiefChaseGameManager::CheckWinCondition() {
  if (!IsWon()) return;
  Log::Info("WIN: Both Thieves Captured!");
  // Stops a thieves' turn still under way, so that nothing moves after the win.
  StopTurn();
  // Neither detective moves again.
  _detective1Outline->SetActive(false);
  _detective2Outline->SetActive(false);
  if (_minigame) _minigame->PlayMiniGameWinAnimation({}, true);
}

void ThiefChaseGameManager::UpdateMovesText() {
  // The count goes to -1 when the moves run out, and the label shows 0 for it.
  if (_movesCountText) _movesCountText->SetText(fmt::format("{}", std::max(_movesLeft, 0)));
}

void ThiefChaseGameManager::DecreaseMoves() {
  --_movesLeft;
  UpdateMovesText();
}

void ThiefChaseGameManager::EndPlayerTurn() {
  _det1MovedThisTurn = _det2MovedThisTurn = false;
  _detective1Outline->SetActive(false);
  _detective2Outline->SetActive(false);
  // Written before the count drops, so the label shows what was left when this turn began.
  UpdateMovesText();
  --_movesLeft;
  Log::Info("Turn End. Moves Left: {}", _movesLeft);
  // Starting from 8, the count is 0 after the eighth turn and still lets the thieves move; the
  // ninth brings it to -1 and ends the game without their reply.
  if (_movesLeft < 0) {
    Log::Info("Game Over - Out of moves!");
    UpdateMovesText();
    if (_ranOutOfMovesState) _ranOutOfMovesState->SetActive(true);
    return;
  }
  aiTurn.Stop();
  aiTurn = StartRoutine(AITurnAfterPause());
}

Routine ThiefChaseGameManager::AITurnAfterPause() {
  // The thieves' turn is seen through: left half way, a thief would never arrive and the board would wait for it.
  const WaysOutHold hold(*node);
  co_await Seconds(kTurnPause);
  RunAITurn();
  while (aiMakingAMove) co_await NextFrame();
}

void ThiefChaseGameManager::ThiefMoveEnded(bool isSecond) {
  CheckAICollisionCatch();
  if (!isSkipping) Interaction(true);
  // The turn lasts until the second thief arrives. If he is caught, no second arrival will come,
  // so the first one ends it.
  if (isSecond || _isThief2Caught) aiMakingAMove = false;
}

void ThiefChaseGameManager::RunAITurn() {
  if (IsWon()) return;
  float delay = 0;
  if (!_isThief1Caught) {
    aiMakingAMove = true;
    _minigame->EnableMiniGameInteraction(false);
    // The first thief avoids the cell where the second stands now, and the second avoids the first
    // one's new cell, so they do not end up together.
    Thief1Pos = _thiefAI->GetNextThiefMove(Thief1Pos, Detective1Pos, Detective2Pos, Thief2Pos);
    if (_robberMoveSound) _robberMoveSound->PlayClip();
    UpdateCharacterPosition(_thief1, Thief1Pos, kThiefSeconds, 0, Action(this, [this] { ThiefMoveEnded(false); }));
    delay = kThiefSeconds;
  } else if (!isSkipping) {
    Interaction(true);
  }
  if (!_isThief2Caught) {
    aiMakingAMove = true;
    _minigame->EnableMiniGameInteraction(false);
    Thief2Pos = _thiefAI->GetNextThiefMove(Thief2Pos, Detective1Pos, Detective2Pos, Thief1Pos);
    if (_robberMoveSound) _robberMoveSound->PlayClip(delay);
    // Both cells are chosen at once, but the second piece waits 0.5 seconds for the first to
    // arrive. If the first thief is caught, the delay is 0.
    UpdateCharacterPosition(_thief2, Thief2Pos, kThiefSeconds, delay, Action(this, [this] { ThiefMoveEnded(true); }));
  } else {
    if (!isSkipping && _isThief1Caught) Interaction(true);
    if (_isThief1Caught) aiMakingAMove = false;
  }
}

void ThiefChaseGameManager::CheckAICollisionCatch() {
  if (!_isThief1Caught && (Thief1Pos == Detective1Pos || Thief1Pos == Detective2Pos)) CatchThief(1);
  if (!_isThief2Caught && (Thief2Pos == Detective1Pos || Thief2Pos == Detective2Pos)) CatchThief(2);
  if (IsWon()) return;
  // Both detectives may act again, and their outlines say so.
  _detective1Outline->SetActive(true);
  _detective2Outline->SetActive(true);
}

void ThiefChaseGameManager::CheckInstantCatch(GridPos cell) {
  if (!_isThief1Caught && Thief1Pos == cell) {
    CatchThief(1);
  } else if (!_isThief2Caught && Thief2Pos == cell) {
    CatchThief(2);
  }
}

void ThiefChaseGameManager::CheckCollisionCatch(int index) {
  const GridPos thief = GetThiefPos(index);
  if (!IsThiefCaught(index) && (thief == Detective1Pos || thief == Detective2Pos)) CatchThief(index);
}

// ---- The detectives

void PlayerMoveControl::Describe(Type<PlayerMoveControl>& type) {
  using Self = PlayerMoveControl;
  type.Needs<Collider>().Required("_gameManager", &Self::_gameManager).Required("_playerIndex", &Self::_playerIndex);
  type.Handler("Deselect", &Self::Deselect);
  // Elsewhere any index but 1 is treated as detective 2, so the unset value of -1 would pass
  // unnoticed without this check.
  type.Check(
      [](const Self& self) { Require(self._playerIndex == 1 || self._playerIndex == 2, "a detective is 1 or 2"); });
}
REGISTER_COMPONENT(PlayerMoveControl);

void PlayerMoveControl::OnPointerDown() {
  // The interaction can be back on when the first thief has arrived and the second is still
  // running, so it is not enough to rely on it here.
  if (_gameManager->AIMakingAMove()) return;
  if (_selected) {
    Deselect();
    return;
  }
  _selected = true;
  _gameManager->SelectPlayer(_playerIndex, true);
}

void PlayerMoveControl::Deselect() {
  _selected = false;
  _gameManager->SelectPlayer(_playerIndex, false);
}

// ---- The skip

void GameAutoSolver::SolutionStep::Describe(Type<SolutionStep>& type) {
  type.Required("Det1Move", &SolutionStep::Det1Move).Required("Det2Move", &SolutionStep::Det2Move);
  type.Required("Thief1Move", &SolutionStep::Thief1Move).Required("Thief2Move", &SolutionStep::Thief2Move);
}

void GameAutoSolver::Describe(Type<GameAutoSolver>& type) {
  using Self = GameAutoSolver;
  type.Required("_gameManager", &Self::_gameManager).Field("_skipStepDelay", &Self::_skipStepDelay);
  type.Field("_winningSolution", &Self::_winningSolution);
  type.Handler("StartSolving", &Self::StartSolving).Handler("StopSolving", &Self::StopSolving);
  type.Bool("IsSolving", &Self::IsSolving);
}
REGISTER_COMPONENT(GameAutoSolver);

// A list set in the scene is kept. The same test makes a second call harmless, which StartSolving
// relies on.
void GameAutoSolver::OnFirstFrame() {
  if (!_winningSolution.empty()) return;
  // In the fifth turn detective 2 aims at {1, 0}, where thief 1 stands, and catches him; in the
  // seventh detective 1 does the same to thief 2 at {7, 1}. Positions in the list depend on
  // ResetGame's starting cells.
  _winningSolution = {
      {{3, 3}, {3, 2}, {1, 1}, {6, 1}}, {{4, 3}, {2, 2}, {1, 0}, {7, 1}}, {{5, 3}, {2, 1}, {0, 0}, {7, 0}},
      {{5, 2}, {1, 1}, {1, 0}, {7, 1}}, {{6, 2}, {1, 0}, {1, 0}, {7, 0}}, {{6, 1}, {2, 1}, {1, 0}, {7, 1}},
      {{7, 1}, {2, 1}, {1, 0}, {7, 1}},
  };
}

void GameAutoSolver::StartSolving() {
  if (_gameManager->IsSkipping()) return;
  // The skip may come before this object's first frame.
  OnFirstFrame();
  solving = StartRoutine(Solve());
}

void GameAutoSolver::StopSolving() {
  solving.Stop();
  StopAllRoutines();
}

// Each turn has four waits, 1.6 seconds at the default delay. The list replaces ThiefAI, whose
// random choices could not be planned for.
Routine GameAutoSolver::Solve() {
  ThiefChaseGameManager& game = *_gameManager;
  game.SetSkipping(true);
  game.ResetGame();
  for (const SolutionStep& step : _winningSolution) {
    // A detective catches from beside the thief, so he does not step onto the cell. The list sends
    // detective 1 after thief 2 and detective 2 after thief 1, which are the pairs tested here and
    // below.
    if (step.Det1Move != game.Thief2Pos) game.SetDetectivePos(1, step.Det1Move, true);
    game.CheckInstantCatch(step.Det1Move);
    co_await Seconds(_skipStepDelay);
    if (step.Det2Move != game.Thief1Pos) game.SetDetectivePos(2, step.Det2Move, true);
    game.CheckInstantCatch(step.Det2Move);
    co_await Seconds(_skipStepDelay);
    if (!game.IsThiefCaught(1)) {
      game.SetThiefPos(1, step.Thief1Move);
      game.CheckCollisionCatch(1);
    }
    co_await Seconds(_skipStepDelay);
    if (!game.IsThiefCaught(2)) {
      game.SetThiefPos(2, step.Thief2Move);
      game.CheckCollisionCatch(2);
    }
    co_await Seconds(_skipStepDelay);
    // Counts the turn without the out-of-moves test of EndPlayerTurn. The built-in list wins in
    // its seventh turn, with 1 of the 8 moves left.
    game.DecreaseMoves();
    if (game.IsWon()) break;
  }
  co_await Seconds(1);
  game.SetSkipping(false);
}

}  // namespace story::archive
