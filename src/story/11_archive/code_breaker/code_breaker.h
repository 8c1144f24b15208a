#pragma once

#include "engine/text/label.h"
#include "location/mini_game/mini_game.h"

namespace story::archive {

using namespace location;

class ItemClue_Archive;

enum class FigureColorChoice : int32_t {
  White = 0,
  Black = 1,
  Blue = 2,
  Yellow = 3,
  Pink = 4,
  Green = 5,
  Orange = 6,
  Red = 7,
  LightBlue = 8,
  Purple = 9
};
ENUM_NAMES(FigureColorChoice, White, Black, Blue, Yellow, Pink, Green, Orange, Red, LightBlue, Purple)

/// The ten colours of the figures, one instance each: they are told apart by identity.
class FigureColors {
 public:
  static const FigureColors White, Black, Blue, Yellow, Pink, Green, Orange, Red, LightBlue, Purple;
  /// In the order of `FigureColorChoice`.
  static const std::vector<const FigureColors*>& AllColors();
  static int GetColorIndex(const FigureColors* color);
  static const FigureColors* GetFigureColorFromEnum(FigureColorChoice choice);

  Color ToColor() const { return _color; }
  const std::string& HexCode() const { return _colorHexCode; }

 private:
  explicit FigureColors(std::string hexCode);

  std::string _colorHexCode;
  Color _color;
};

using Code = std::vector<const FigureColors*>;
/// Right colours in the right place, and right colours in the wrong place.
using Score = std::pair<int, int>;

Score GetMatchCount(const Code& guess, const Code& secret);

/// The hidden code. It is chosen only after the first guess, so that the first guess cannot score well, and changed
/// once if the second guess would win.
class CodeBreakerAI {
 public:
  static constexpr int MAX_ATTEMPTS = 1000;
  static constexpr int kSlots = 4;

  static Code CreateRandomUniqueCombination();

  void GenerateACombination(const Code& firstGuess);
  void RegenerateCode(const Code& firstGuess, Score firstGuessResults, const Code& secondGuessToAvoid);
  Score CompareCombinations(const Code& guess) const;
  const std::optional<Code>& GetSecretCode() const { return _secretCode; }
  /// For a table of cases.
  void SetSecretCode(Code code) { _secretCode = std::move(code); }

 private:
  std::optional<Code> _secretCode;
};

class CodeBreakerGuessLineControl;

/// A coloured figure that a finger carries to a slot of its line.
class DraggableColorFigure : public Behaviour {
 public:
  static void Describe(Type<DraggableColorFigure>& type);

  void Restart();
  void SetIndex(int index) { _placedIndex = index; }
  int PlacedIndex() const { return _placedIndex; }
  bool IsPlaced() const { return _isPlaced; }
  const FigureColors* GetColor();
  /// Whether the hidden code has this figure's colour in that slot: what a player who has worked it out knows.
  bool IsInCodeAt(int slot);

  FigureColorChoice _colorChoice = FigureColorChoice::White;
  Ref<CodeBreakerGuessLineControl> _lineControl;
  Vec3 _upShift{0, 1, 0};

 private:
  void OnFirstFrame() override;
  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override;
  void TakeStart();
  void PlaySound();

  Ref<Camera> cam;
  bool _isPlaced = false;
  bool isHeld = false;
  bool hasStart = false;
  Ref<SpriteRenderer> _spriteRenderer;
  Vec3 _initialPos{0};
  int _placedIndex = -1;
  const FigureColors* _color = nullptr;
};

/// One line of guesses: four slots and the figures that go in them.
class CodeBreakerGuessLineControl : public Behaviour {
 public:
  static void Describe(Type<CodeBreakerGuessLineControl>& type);

  void Initialize();
  bool CheckItemPlaced(DraggableColorFigure& draggedObject);
  void RemovedFromSlot(int index);
  void Restart();
  bool IsFilled(int slot) const { return _slotsAreFilled.at(slot); }
  const Code& PlayerGuess() const { return _playerGuess; }

  std::vector<Ref<Collider>> _slots;
  Ref<Node> _figuresParent;
  std::vector<Ref<DraggableColorFigure>> _figures;
  Ref<Label> _exactMatch;
  Ref<Label> _partialMatch;

 private:
  void OnFirstFrame() override;
  void OnEnabled() override;
  Routine WriteResults(Score score);
  void Write(Score score);

  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  Code _playerGuess;
  std::vector<bool> _slotsAreFilled;
  bool isInitialized = false;
  /// A score still being written out, which a line shown again writes at once.
  std::optional<Score> unwritten;
};

/// The game: guesses, their scores, and the end.
class CodeBreakerControl : public Behaviour {
 public:
  static inline Ref<CodeBreakerControl> Instance;

  static void Describe(Type<CodeBreakerControl>& type);

  void StartNewGame();
  void Restart();
  Score SubmitPlayerGuess(const Code& guess);
  void Skip();
  void SetResponse(int exact, int partial);

  int PlayerGuessIndex() const { return _playerGuessIndex; }
  const CodeBreakerAI& AI() const { return _aiPlayer; }
  CodeBreakerAI& AI() { return _aiPlayer; }
  /// The picture shown for that score, if any.
  Ref<Node> Response(int exact, int partial) const;
  bool IsLost() const { return lost; }

  Ref<ItemClue_Archive> _itemClue;
  Ref<MiniGame> _minigame;
  Ref<Node> _cover;
  Ref<Animator> _animation;
  std::string _animationClip = "open";
  std::vector<Ref<SpriteRenderer>> _slots;
  std::vector<Ref<CodeBreakerGuessLineControl>> _guessLines;
  Ref<Node> _response_00, _response_01, _response_02, _response_03, _response_04, _response_10, _response_11,
      _response_12, _response_13, _response_20, _response_21, _response_22, _response_30;

 private:
  void OnFirstFrame() override;
  void ShowCode();
  void OpenCover();

  CodeBreakerAI _aiPlayer;
  Vec3 _coverPosition{0};
  Code _firstGuess;
  Score _firstGuessResults{0, 0};
  int _playerGuessIndex = 0;
  std::vector<Ref<Node>> _allResponses;
  bool lost = false;
};

}  // namespace story::archive
