/*
 * Keeps the drawing board and its rules. Buttons and `Skip` both draw through `Move`, which lights
 * a cell by `ActivateCell` and then looks for a win or a first stray. The cursor, the sketch and
 * the cell colours describe one state and change together in `ActivateCell`. `Init` has to come
 * before any move or reset, because these write to the grid cells.
 */
#include "story/02_dinner_with_friends/sketch/etch_a_sketch_game.h"

namespace story::dinner_with_friends {
namespace {

// `length` moves of one `step`. From the default start at (1, 1), the strokes below go round by
// (9, 1), (9, 7) and (1, 7), back to (1, 1), then over (1, 7) and (9, 7) to (9, 13) and (1, 13).
struct Stroke {
  Cell step;
  int length;
};

/// Round the loop, along half of it again, then the tail.
constexpr Stroke _etalonPath[]{{kRight, 8}, {kDown, 6},  {kLeft, 8}, {kUp, 6},
                               {kDown, 6},  {kRight, 8}, {kDown, 6}, {kLeft, 8}};
constexpr float kPauseBeforeSkip = 0.2f;

}  // namespace

void EtchASketchGame::Describe(Type<EtchASketchGame>& type) {
  using Self = EtchASketchGame;
  type.Field("GRID_WIDTH", &Self::GRID_WIDTH).Field("GRID_HEIGHT", &Self::GRID_HEIGHT);
  type.Field("START_X", &Self::START_X).Field("START_Y", &Self::START_Y);
  type.Required("buttons", &Self::buttons).Required("parent", &Self::parent);
  type.Required("cellTemplate", &Self::cellTemplate).Field("cursorTemplate", &Self::cursorTemplate);
  type.Required("boardTopLeftStartPosition", &Self::boardTopLeftStartPosition);
  type.Field("offColor", &Self::offColor).Field("onColor", &Self::onColor).Field("cellSpacing", &Self::cellSpacing);
  type.Field("skipAnimationSpeed", &Self::skipAnimationSpeed).Field("moveSound", &Self::moveSound);
  type.Field("tolerance", &Self::tolerance).Field("minCellsForCheck", &Self::minCellsForCheck);
  type.Field("OnGameFinished", &Self::OnGameFinished).Field("OnFirstStray", &Self::OnFirstStray);
  type.Check([](Self& self) {
    const Cell start{self.START_X, self.START_Y};
    // The sizes are tested first, since a sketch can't be built with a negative one.
    Require(self.GRID_WIDTH > 0 && self.GRID_HEIGHT > 0 && Sketch(self.GRID_WIDTH, self.GRID_HEIGHT).Contains(start),
            "the cursor starts outside the grid");
  });
}
REGISTER_COMPONENT(EtchASketchGame);

void EtchASketchGame::Init() {
  if (_gridCells.empty()) CreateGrid();
  ResetGame();
}

void EtchASketchGame::CreateGrid() {
  // The spacing is in the parent's units and is scaled to the world: a cell 0.5 wide, a spacing of
  // 0.1 and a parent scale of 2 give 0.7. The same size serves for both axes, so cells are taken
  // to be square.
  _totalCellSize = cellTemplate->Bounds().Size().x + cellSpacing * parent->WorldScale().x;
  _gridCells.resize(GRID_HEIGHT);
  for (int y = 0; y < GRID_HEIGHT; ++y) {
    for (int x = 0; x < GRID_WIDTH; ++x) {
      const Ref<Node> cell = Clone(cellTemplate->node, parent);
      cell->name = fmt::format("Cell_{}_{}", x, y);
      cell->SetPosition(GetWorldPosition({x, y}));
      cell->SetAngle(0);
      cell->SetActive(true);
      _gridCells.at(y).push_back(cell->Get<SpriteRenderer>());
    }
  }
  if (!cursorTemplate) return;
  _selectorInstance = Clone(cursorTemplate, parent);
  _selectorInstance->name = "Cursor";
  _selectorInstance->SetActive(true);
}

// Leaves `hasStrayed` alone, so a restart doesn't bring `OnFirstStray` again.
void EtchASketchGame::ResetGame() {
  _drawnPath = Sketch(GRID_WIDTH, GRID_HEIGHT);
  for (const auto& row : _gridCells) {
    for (const auto& cell : row) cell->color = offColor;
  }
  ActivateCell({START_X, START_Y});
}

void EtchASketchGame::Move(Cell direction) {
  const Cell target = Cursor() + direction;
  if (!_drawnPath.Contains(target)) return;
  ActivateCell(target);
  SoundManager::PlaySound(moveSound);
  // While time stands still the cell is lit, but neither event is raised. A move that wins is
  // never reported as a stray.
  if (Time::Scale() <= 0 || CheckForWinCondition()) return;
  if (!IsOnEtalonPath(target) && !std::exchange(hasStrayed, true)) OnFirstStray.Invoke();
}

void EtchASketchGame::ActivateCell(Cell cell) {
  _currentX = cell.x;
  _currentY = cell.y;
  _drawnPath.Light(cell);
  _gridCells.at(cell.y).at(cell.x)->color = onColor;
  UpdateSelectorPosition();
}

Vec3 EtchASketchGame::GetWorldPosition(Cell cell) const {
  // Rows count downwards while the world's y goes up, hence the minus: cell (2, 3) lies two sizes
  // right of the start and three below it.
  return boardTopLeftStartPosition->Position() + Vec3(cell.x, -cell.y, 0) * _totalCellSize;
}

void EtchASketchGame::UpdateSelectorPosition() {
  if (_selectorInstance) _selectorInstance->SetPosition(GetWorldPosition(Cursor()) - Vec3(0, 0, 0.1f));
}

bool EtchASketchGame::CheckForWinCondition() {
  if (!NineRecognizer{tolerance, minCellsForCheck}.IsDrawingCorrect(_drawnPath)) return false;
  OnGameFinished.Invoke();
  return true;
}

bool EtchASketchGame::IsOnEtalonPath(Cell cell) const {
  Cell pen{START_X, START_Y};
  for (const auto& [step, length] : _etalonPath) {
    for (int i = 0; i < length; ++i) {
      // The pen steps before it compares, yet the start cell counts too, because the fourth stroke
      // comes back to it.
      if ((pen += step) == cell) return true;
    }
  }
  return false;
}

void EtchASketchGame::EnableInteraction(bool enable) {
  for (const auto& button : buttons) button->SetEnableInteraction(enable);
}

Routine EtchASketchGame::Skip() {
  // Also ends a hold, which would otherwise draw into the demonstration. `Move` itself isn't
  // blocked by this.
  EnableInteraction(false);
  ResetGame();
  co_await Seconds(kPauseBeforeSkip);
  for (const auto& [step, length] : _etalonPath) {
    for (int i = 0; i < length; ++i) {
      Move(step);
      co_await Seconds(skipAnimationSpeed);
    }
  }
  // With the default settings the drawing already passes at the fifth step of the last stroke,
  // where the tail is 5/8 of the loop's width. `OnGameFinished` therefore fires several times in
  // one skip, and its handlers must bear that.
  CheckForWinCondition();
  EnableInteraction(true);
}

}  // namespace story::dinner_with_friends
