/*
 * Runs a puzzle in which a chip slides between stars and lights those it passes, with a limited
 * number of moves. A press on a cell calls Select, which spends a step, marks the path as lit at
 * once and starts the slide; the chip's arrival then hides the old offer and highlights the stars
 * in reach, or ends the game. The grid of lit flags is the state that the path, the offer and the
 * win test share. The automatic solution feeds its moves through the same Select, on a timer.
 */
#include "story/13_the_tower/stars/stars_controller.h"

#include "location/mini_game/mini_game_ui.h"

namespace story::tower {

Ref<StarsController> StarsController::Instance;

void StarsBoardRow::Describe(Type<StarsBoardRow>& type) { type.Field("_row", &StarsBoardRow::_row); }

void StarsController::Describe(Type<StarsController>& type) {
  using Self = StarsController;
  type.Required("_minigame", &Self::_minigame).Required("_autoSolve", &Self::_autoSolve);
  type.Field("_starActivate", &Self::_starActivate).Field("_boardRoot", &Self::_boardRoot);
  type.Field("_board", &Self::_board).Required("_chip", &Self::_chip);
  type.Field("_highlightedSprite", &Self::_highlightedSprite).Field("_selectedSprite", &Self::_selectedSprite);
  type.Field("_stepsCount_0", &Self::_stepsCount_0).Field("_stepsCount_1", &Self::_stepsCount_1);
  type.Field("_outOfMoves", &Self::_outOfMoves).Field("_noMoreMoves", &Self::_noMoreMoves);
  type.Field("MoveDuration", &Self::MoveDuration);
  type.Handler("Restart", &Self::Restart).Handler("Skip", &Self::Skip).Handler("AutoFillBoard", &Self::AutoFillBoard);
  type.Bool("IsWon", &Self::IsWon);
  type.Check([](const Self& self) {
    Require(self._board.size() == std::size_t(BOARD_HEIGHT), "the board needs seven rows");
    for (const auto& row : self._board) Require(row._row.size() == std::size_t(BOARD_WIDTH), "a row needs seven stars");
  });
}
REGISTER_COMPONENT(StarsController);

void StarsController::OnFirstFrame() {
  // A second controller removes itself before it subscribes or starts a game, so the first remains
  // the shared one.
  if (Instance && Instance != Ref<StarsController>(this)) {
    node->Destroy();
    return;
  }
  Instance = this;
  const Ref<MiniGameUI> ui = _minigame->node->Get<MiniGameUI>();
  ui->OnRestartClicked.Add(this, &StarsController::Restart);
  ui->OnSkipClicked.Add(this, &StarsController::Skip);
  StartNewGame();
}

Ref<Node> StarsController::Star(int i, int j) const {
  // The actual lists are tested besides the fixed size, so a board with short rows gives an empty
  // reference instead of a read past the end.
  if (!IsOnBoard(i, j) || i >= int(_board.size()) || j >= int(_board[i]._row.size())) return {};
  return _board[i]._row[j];
}

int StarsController::LitCount() const {
  int lit = 0;
  for (const auto& row : _starsShiningState) lit += int(std::ranges::count(row, true));
  return lit;
}

bool StarsController::IsOffered(int i, int j) const {
  const Ref<Node> star = Star(i, j);
  // An enabled collider is the mark of an offer: Highlight turns it on, and lighting or hiding the
  // star turns it off.
  return star && !IsShining(i, j) && star->Get<Collider>()->IsEnabled();
}

void StarsController::StartNewGame() {
  // A slide of the last game must not bring the chip to rest on its old target.
  tween::Kill(_chip);
  if (_outOfMoves) _outOfMoves->SetActive(false);
  if (_noMoreMoves) _noMoreMoves->SetActive(false);
  // The Select of the corner below costs a step like any other, so 13 leaves the player 12.
  _stepsCount = INITIAL_STEPS_COUNT;
  UpdateSteps();
  // With no current cell, that Select has no path to light and its slide takes no time.
  _currentI = _currentJ = -1;
  InitBoard();
  const Ref<Node> start = Star(BOARD_HEIGHT - 1, BOARD_WIDTH - 1);
  if (start) _chip->SetPosition(Vec3(Vec2(start->Position()), _chip->Position().z));
  Select(BOARD_HEIGHT - 1, BOARD_WIDTH - 1);
  _starsShiningState[BOARD_HEIGHT - 1][BOARD_WIDTH - 1] = true;
  if (start) {
    const auto sr = start->Get<SpriteRenderer>();
    // Select has just made this star transparent and set it to fade in. The fade is dropped so
    // that the corner is lit from the start.
    tween::Kill(sr);
    sr->SetAlpha(1);
    sr->SetEnabled(true);
    sr->sprite = _selectedSprite;
  }
}

void StarsController::InitBoard() {
  for (auto& row : _starsShiningState) row.fill(false);
  for (int i = 0; i < BOARD_HEIGHT; ++i) {
    for (int j = 0; j < BOARD_WIDTH; ++j) {
      const Ref<Node> star = Star(i, j);
      if (!star) continue;
      // The cell learns its place from the board's layout, and a press later reports these indices
      // to Select.
      if (const auto cell = star->Get<StarCell>()) cell->SetIndex(i, j);
      star->Get<Collider>()->SetEnabled(false);
      const auto sr = star->Get<SpriteRenderer>();
      tween::Kill(sr);
      sr->SetEnabled(false);
    }
  }
}

void StarsController::AutoFillBoard() {
  if (!_boardRoot) return Log::Error("Please assign the 'Board' transform!");
  _board.assign(BOARD_HEIGHT, {});
  for (int i = 0; i < BOARD_HEIGHT; ++i) {
    const Ref<Node> row = _boardRoot->Find(fmt::format("row_{}", i));
    for (int j = 0; j < BOARD_WIDTH; ++j) {
      // A star that isn't found still takes up its slot, so the rows keep the length that the
      // check in Describe demands.
      _board[i]._row.push_back(row ? row->Find(fmt::format("cell_{}_{}", i, j)) : Ref<Node>());
    }
  }
  Log::Info("Board filled: {} rows", _board.size());
}

void StarsController::UpdateSteps() {
  // The counter is two labels, tens and units: 12 shows as 1 and 2, and 9 as 0 and 9.
  if (_stepsCount_0) _stepsCount_0->SetText(std::to_string(_stepsCount / 10));
  if (_stepsCount_1) _stepsCount_1->SetText(std::to_string(_stepsCount % 10));
}

void StarsController::Skip() {
  // Set before the new game, because OnChipArrived would otherwise turn the touches on again after
  // a slide.
  _isSkipping = true;
  _minigame->EnableMiniGameInteraction(false);
  // The solution has 12 moves and needs the full 12 steps that a new game leaves, from the corner
  // it begins at.
  StartNewGame();
  HideDarkStars(true);
  _autoSolve->Solve();
}

void StarsController::Select(int indexI, int indexJ) {
  // The move that brings the count to 0 is still played; it is the next one that is refused, with
  // the sign shown.
  if (_stepsCount == 0) {
    if (_outOfMoves) _outOfMoves->SetActive(true);
    if (_noMoreMoves) _noMoreMoves->SetActive(false);
    return;
  }
  --_stepsCount;
  UpdateSteps();
  // The number of stars passed times both the slide and the target's fade. From (6, 6) to (1, 1)
  // four stars lie between, so at 0.35 s each the chip slides for 1.4 s and the target begins to
  // light as it arrives.
  const int passed = _currentI >= 0 ? FillPath(_currentI, _currentJ, indexI, indexJ) : 0;
  SetStarShining(indexI, indexJ, passed);
  _currentI = indexI;
  _currentJ = indexJ;
  _minigame->EnableMiniGameInteraction(false);
  HideDarkStars(false);
  const Ref<Node> target = Star(indexI, indexJ);
  if (!target) return OnChipArrived();
  // One slide at a time: the skip's first move follows the new game's own at once.
  tween::Kill(_chip);
  tween::Move(_chip, Vec3(Vec2(target->Position()), _chip->Position().z), MoveDuration * float(passed))
      .OnComplete(this, [this] { OnChipArrived(); });
}

void StarsController::OnChipArrived() {
  if (!_isSkipping) _minigame->EnableMiniGameInteraction(true);
  // The old offer's colliders go off before Highlight turns on the new ones; in the other order
  // the new offer would be lost.
  HideDarkStars(true);
  Highlight(_currentI, _currentJ);
}

void StarsController::HideDarkStars(bool colliders) {
  for (int i = 0; i < BOARD_HEIGHT; ++i) {
    for (int j = 0; j < BOARD_WIDTH; ++j) {
      const Ref<Node> star = Star(i, j);
      if (!star || _starsShiningState[i][j]) continue;
      star->Get<SpriteRenderer>()->SetEnabled(false);
      if (colliders) star->Get<Collider>()->SetEnabled(false);
    }
  }
}

int StarsController::FillPath(int startI, int startJ, int endI, int endJ) {
  // Each direction is the sign of the difference, so (6, 6) to (1, 1) steps by (-1, -1).
  const int di = (endI > startI) - (endI < startI);
  const int dj = (endJ > startJ) - (endJ < startJ);
  int count = 0;
  // The two cells must share a row, column or diagonal, or the walk misses the end and runs on to
  // the board's edge.
  for (int i = startI + di, j = startJ + dj; (i != endI || j != endJ) && IsOnBoard(i, j); i += di, j += dj) {
    SetStarShining(i, j, count++);
  }
  return count;
}

void StarsController::SetStarShining(int i, int j, int count) {
  if (!IsOnBoard(i, j)) return;
  // The flag is set at once, though the light comes later. HideDarkStars therefore leaves a star
  // alone while it waits to fade in.
  _starsShiningState[i][j] = true;
  const Ref<Node> star = Star(i, j);
  if (!star) return;
  const auto sr = star->Get<SpriteRenderer>();
  tween::Kill(sr);
  sr->sprite = _selectedSprite;
  sr->SetAlpha(0);
  sr->SetEnabled(true);
  // One move lights several stars in the same call, so a clip already playing isn't started again.
  if (_starActivate && !_starActivate->IsPlaying()) _starActivate->PlayClip();
  // The stars light one after another: the third on the path has count 2 and waits 0.7 s at the
  // default duration.
  tween::Fade(sr, 1, MoveDuration).Delay(MoveDuration * float(count));
  star->Get<Collider>()->SetEnabled(false);
}

void StarsController::Highlight(int i, int j) {
  if (!IsOnBoard(i, j)) {
    Log::Error("Highlight indices out of bounds: [{},{}]", i, j);
    return;
  }
  std::vector<Ref<Node>> found;
  for (int di = -1; di <= 1; ++di) {
    for (int dj = -1; dj <= 1; ++dj) {
      if (di == 0 && dj == 0) continue;
      for (int a = i + di, b = j + dj; IsOnBoard(a, b); a += di, b += dj) {
        // A lit star is passed over and doesn't end the line, so dark stars behind it are found
        // too. From the corner of a new board, three lines of six give 18 stars.
        if (_starsShiningState[a][b]) continue;
        if (const Ref<Node> star = Star(a, b)) found.push_back(star);
      }
    }
  }
  Log::Info("Found {} objects in line with [{},{}]", found.size(), i, j);
  // The win is tested before the empty offer, since a fully lit board has no dark star left
  // either.
  if (IsWon()) {
    _minigame->PlayMiniGameWinAnimation({}, true);
    return;
  }
  if (found.empty()) {
    if (_outOfMoves) _outOfMoves->SetActive(false);
    if (_noMoreMoves) _noMoreMoves->SetActive(true);
  }
  for (const auto& star : found) {
    star->Get<Collider>()->SetEnabled(true);
    const auto sr = star->Get<SpriteRenderer>();
    sr->SetEnabled(true);
    sr->SetAlpha(1);
    sr->sprite = _highlightedSprite;
  }
}

void StarCell::Describe(Type<StarCell>& type) {
  type.Needs<Collider>().Field("i", &StarCell::i).Field("j", &StarCell::j);
}
REGISTER_COMPONENT(StarCell);

void StarCell::OnPointerDown() {
  // No test of reach or of lit state is made here or in Select; that rests on the colliders, which
  // are on only for offered stars.
  if (StarsController::Instance) StarsController::Instance->Select(i, j);
}

void StarsAutoSolve::Describe(Type<StarsAutoSolve>& type) {
  type.Required("_controller", &StarsAutoSolve::_controller).Handler("Solve", &StarsAutoSolve::Solve);
}
REGISTER_COMPONENT(StarsAutoSolve);

void StarsAutoSolve::Solve() { StartRoutine(Run()); }

Routine StarsAutoSolve::Run() {
  for (const auto& [i, j] : kSolution) {
    _controller->Select(i, j);
    // The wait must outlast the slide, or the next move would cut it short. The longest moves pass
    // five stars and take 1.75 s at the default duration.
    co_await Seconds(kStepSeconds);
  }
}

}  // namespace story::tower
