#pragma once

#include "story/02_dinner_with_friends/sketch/etch_a_sketch_button.h"
#include "story/02_dinner_with_friends/sketch/nine_recognizer.h"

namespace story::dinner_with_friends {

/// Josie's drawing toy: a cursor lights every cell that it passes, until the drawing is a 9.
class EtchASketchGame : public Behaviour {
 public:
  static void Describe(Type<EtchASketchGame>& type);

  /// Makes the grid, once, and resets the game.
  void Init();
  void ResetGame();
  /// A step off the grid is ignored.
  void Move(Cell direction);
  void EnableInteraction(bool enable);
  /// Starts again and draws the 9 by itself, with the buttons off meanwhile.
  Routine Skip();

  const Sketch& Drawing() const { return _drawnPath; }
  Cell Cursor() const { return {_currentX, _currentY}; }

  /// After every move that leaves a 9.
  Event<> OnGameFinished;
  /// The first time that the cursor leaves the line that `Skip` would draw.
  Event<> OnFirstStray;

 private:
  void CreateGrid();
  void ActivateCell(Cell cell);
  Vec3 GetWorldPosition(Cell cell) const;
  void UpdateSelectorPosition();
  bool CheckForWinCondition();
  bool IsOnEtalonPath(Cell cell) const;

  int GRID_WIDTH = 10;
  int GRID_HEIGHT = 15;
  int START_X = 1;
  int START_Y = 1;
  std::vector<Ref<EtchASketchButton>> buttons;
  Ref<Node> parent;
  Ref<SpriteRenderer> cellTemplate;
  /// May be left out.
  Ref<Node> cursorTemplate;
  Color offColor{0.9f, 0.9f, 0.8f, 1};
  Color onColor{0.2f, 0.2f, 0.2f, 1};
  float cellSpacing = 0.1f;
  /// Seconds between the moves of a skip.
  float skipAnimationSpeed = 0.05f;
  /// The middle of cell (0, 0).
  Ref<Node> boardTopLeftStartPosition;
  float tolerance = NineRecognizer().tolerance;
  int minCellsForCheck = NineRecognizer().minCellsForCheck;
  AudioClip moveSound;

  std::vector<std::vector<Ref<SpriteRenderer>>> _gridCells;
  Sketch _drawnPath;
  Ref<Node> _selectorInstance;
  int _currentX = 0;
  int _currentY = 0;
  /// In the world, from one cell's middle to the next.
  float _totalCellSize = 0;
  bool hasStrayed = false;
};

}  // namespace story::dinner_with_friends
