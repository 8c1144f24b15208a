/*
 * Plays a code-guessing game from the drop of a figure to the win or loss. A dropped figure asks
 * its line for a free slot; the drop that fills the last slot sends the guess to the control
 * through `Instance`. The control scores it against the hidden code, opens the next line or ends
 * the game, and returns the score, which the line then writes out with short delays. Colours are
 * compared by pointer throughout, so a code may hold only the shared `FigureColors` instances. A
 * restart needs both `StartNewGame`, which clears the lines and the board, and `Restart`, which
 * sends the figures home and zeroes the guess index.
 */
#include "story/11_archive/code_breaker/code_breaker.h"

#include "location/utilities/sound_actions.h"
#include "story/11_archive/item_clue_archive.h"

namespace story::archive {
namespace {

/// `#rrggbb`.
Color ParseHtmlColor(std::string_view code) {
  // `at` is the place of the first of two hex digits, counted with the `#` as 0. In "#3E77ED"
  // channel(1) reads "3E", which is 62, and gives 62 / 255, about 0.24. `std::stoi` throws if no
  // hex digit is found there.
  const auto channel = [&](int at) {
    return static_cast<float>(std::stoi(std::string(code.substr(at, 2)), nullptr, 16)) / 255;
  };
  return {channel(1), channel(3), channel(5), 1};
}

// Seconds before the exact count appears, and then from that to the partial count: 0.5 in all.
constexpr float kExactDelay = 0.2f;
constexpr float kPartialDelay = 0.3f;

}  // namespace

// ---- Colours

const FigureColors FigureColors::White{"#FFFFFF"};
const FigureColors FigureColors::Black{"#464646"};
const FigureColors FigureColors::Blue{"#3E77ED"};
const FigureColors FigureColors::Yellow{"#FFBE37"};
const FigureColors FigureColors::Pink{"#D536CD"};
const FigureColors FigureColors::Green{"#44C032"};
const FigureColors FigureColors::Orange{"#ED803E"};
const FigureColors FigureColors::Red{"#C5312D"};
const FigureColors FigureColors::LightBlue{"#39C4D9"};
const FigureColors FigureColors::Purple{"#9956D4"};

// `_colorHexCode` is declared before `_color` and so is initialised first; the parse reads the
// member, because `hexCode` has been moved from by then.
FigureColors::FigureColors(std::string hexCode)
    : _colorHexCode(std::move(hexCode)), _color(ParseHtmlColor(_colorHexCode)) {}

// The place in this list is the number of the enum value, so a colour added or moved here must be
// added or moved in `FigureColorChoice` too. The list holds addresses of the static instances and
// owns nothing.
const std::vector<const FigureColors*>& FigureColors::AllColors() {
  static const std::vector<const FigureColors*> all{&White, &Black,  &Blue, &Yellow,    &Pink,
                                                    &Green, &Orange, &Red,  &LightBlue, &Purple};
  return all;
}

// A pointer that is not in the list, null included, gives the size of the list, 10, and not -1.
int FigureColors::GetColorIndex(const FigureColors* color) {
  const auto& all = AllColors();
  return static_cast<int>(std::ranges::find(all, color) - all.begin());
}

// A number outside the list, which a cast enum can hold, falls back to White with a warning, so
// the result is never null.
const FigureColors* FigureColors::GetFigureColorFromEnum(FigureColorChoice choice) {
  const int index = static_cast<int>(choice);
  if (index < 0 || index >= std::ssize(AllColors())) {
    Log::Warning("Color choice not recognized, defaulting to White.");
    return &White;
  }
  return AllColors()[index];
}

// ---- The code

Score GetMatchCount(const Code& guess, const Code& secret) {
  // Counts in two passes, so that a slot of the secret is spent once at most and exact matches
  // take theirs first. For the guess Blue, Blue, Red, Green against Blue, Red, Pink, White, the
  // first pass spends slot 0 on Blue. In the second, the other Blue finds no free Blue, Red finds
  // slot 1 and Green finds nothing: the score is {1, 1}.
  const size_t n = secret.size();
  std::vector<bool> used(n, false), matched(guess.size(), false);
  int exact = 0, partial = 0;
  for (size_t i = 0; i < std::min(n, guess.size()); ++i) {
    if (guess[i] == secret[i]) {
      ++exact;
      used[i] = matched[i] = true;
    }
  }
  // Must follow the whole exact pass: in a single pass an early wrong-place match could spend a
  // slot that a later colour matches exactly.
  for (size_t i = 0; i < guess.size(); ++i) {
    if (matched[i]) continue;
    for (size_t j = 0; j < n; ++j) {
      if (!used[j] && secret[j] == guess[i]) {
        used[j] = true;
        ++partial;
        break;
      }
    }
  }
  return {exact, partial};
}

// Gives each of the ten colours a random key, sorts by key and takes the first four. Each colour
// is in the list once, so the code never repeats one, though a player's guess may.
Code CodeBreakerAI::CreateRandomUniqueCombination() {
  std::vector<std::pair<float, const FigureColors*>> keyed;
  for (const FigureColors* color : FigureColors::AllColors()) keyed.emplace_back(Random::Range(0.0f, 1.0f), color);
  std::ranges::stable_sort(keyed, {}, [](const auto& pair) { return pair.first; });
  Code code;
  for (int i = 0; i < kSlots; ++i) code.push_back(keyed[i].second);
  return code;
}

// Draws codes until one shares at most two colours with the first guess, in the right place or
// not. If no draw fits within `MAX_ATTEMPTS`, an unconstrained code is taken, so a code exists on
// return in either case.
void CodeBreakerAI::GenerateACombination(const Code& firstGuess) {
  for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
    Code code = CreateRandomUniqueCombination();
    const auto [exact, partial] = GetMatchCount(firstGuess, code);
    // A score of {1, 1} or {0, 2} is accepted; {1, 2} adds up to 3 and is drawn again.
    if (exact + partial <= 2) {
      _secretCode = std::move(code);
      Log::Info("Constrained secret code generated for Guess 1.");
      return;
    }
  }
  Log::Warning("Failed to generate a constrained code after {} attempts. Generating a random code.", MAX_ATTEMPTS);
  _secretCode = CreateRandomUniqueCombination();
}

// Looks for a code that the second guess does not solve but that gives the first guess the score
// it already has. With a first score of {1, 1}, only codes that score the first guess {1, 1} are
// taken. `_secretCode` is replaced only on success.
void CodeBreakerAI::RegenerateCode(const Code& firstGuess, Score firstGuessResults, const Code& secondGuessToAvoid) {
  for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
    Code code = CreateRandomUniqueCombination();
    if (GetMatchCount(secondGuessToAvoid, code).first == kSlots) continue;
    // The player has already been given this score, and a code that changed it would contradict
    // the first line.
    if (GetMatchCount(firstGuess, code) != firstGuessResults) continue;
    _secretCode = std::move(code);
    Log::Info("Secret code REGENERATED to avoid 2nd guess win while preserving 1st guess results.");
    return;
  }
  Log::Warning("Failed to regenerate code after {} attempts. Player will win on 2nd guess.", MAX_ATTEMPTS);
}

// The score is {0, 0} while there is no code, the same as for a guess with nothing right; only the
// logged error tells them apart.
Score CodeBreakerAI::CompareCombinations(const Code& guess) const {
  if (!_secretCode) {
    Log::Error("Secret code not generated! GenerateACombination(firstGuess) must be called first.");
    return {0, 0};
  }
  return GetMatchCount(guess, *_secretCode);
}

// ---- A figure

void DraggableColorFigure::Describe(Type<DraggableColorFigure>& type) {
  using Self = DraggableColorFigure;
  type.Needs<Collider>().Required("_colorChoice", &Self::_colorChoice).Required("_lineControl", &Self::_lineControl);
  type.Field("_upShift", &Self::_upShift).Handler("Restart", &Self::Restart);
  type.Bool("IsPlaced", &Self::IsPlaced);
  type.Bool("InCodeAt0", [](Self& self) { return self.IsInCodeAt(0); });
  type.Bool("InCodeAt1", [](Self& self) { return self.IsInCodeAt(1); });
  type.Bool("InCodeAt2", [](Self& self) { return self.IsInCodeAt(2); });
  type.Bool("InCodeAt3", [](Self& self) { return self.IsInCodeAt(3); });
}
REGISTER_COMPONENT(DraggableColorFigure);

bool DraggableColorFigure::IsInCodeAt(int slot) {
  // `std::nullopt` in the other branch makes the result a temporary copy of the code, which the
  // const reference keeps alive to the end of the function.
  const auto& code = CodeBreakerControl::Instance ? CodeBreakerControl::Instance->AI().GetSecretCode() : std::nullopt;
  return code && slot < std::ssize(*code) && (*code)[slot] == GetColor();
}

void DraggableColorFigure::OnFirstFrame() { TakeStart(); }

// Runs once, from whichever comes first: the first frame, a press or a restart. The home position
// has to be read before the figure is moved, or a failed drop would send it back to the wrong
// place.
void DraggableColorFigure::TakeStart() {
  if (std::exchange(hasStart, true)) return;
  cam = Camera::Main();
  _initialPos = node->LocalPosition();
  _spriteRenderer = node->Get<SpriteRenderer>();
  GetColor();
}

// The colour is looked up once and kept, so a later change of `_colorChoice` has no effect.
const FigureColors* DraggableColorFigure::GetColor() {
  if (!_color) _color = FigureColors::GetFigureColorFromEnum(_colorChoice);
  return _color;
}

// Picking up a placed figure frees its slot at once, so it can be dropped there again. The line
// must be told before `_placedIndex` is cleared, since that index names the slot.
void DraggableColorFigure::OnPointerDown() {
  TakeStart();
  isHeld = true;
  if (_isPlaced) _lineControl->RemovedFromSlot(_placedIndex);
  _isPlaced = false;
  _placedIndex = -1;
  if (_spriteRenderer) _spriteRenderer->sortingLayer = SortingLayer::VeryTop;
}

void DraggableColorFigure::OnPointerHeld() {
  if (!isHeld) return;
  const Vec3 pointer = cam->ScreenToWorld(Input::Pointer());
  // `_upShift` keeps the figure off the pointer, by default one unit above it. The figure's own z
  // is kept, so dragging does not change its depth.
  node->SetPosition(Vec3(Vec2(pointer) + Vec2(_upShift), node->Position().z));
}

// Does nothing if the figure is not held, as when `Restart` ended the drag before the release. A
// figure that no slot takes goes back to its home position.
void DraggableColorFigure::OnPointerUp() {
  if (!std::exchange(isHeld, false)) return;
  if (_spriteRenderer) _spriteRenderer->sortingLayer = SortingLayer::MiniGame;
  // For the last free slot this call also submits the whole guess, before `_isPlaced` is set here.
  if (_lineControl->CheckItemPlaced(*this)) {
    _isPlaced = true;
    PlaySound();
    return;
  }
  node->SetLocalPosition(_initialPos);
}

void DraggableColorFigure::PlaySound() {
  if (const auto sound = node->Get<SoundPlayActionUtility>()) sound->PlayClip();
}

// Resets only the figure and does not tell the line; the record of filled slots is cleared by the
// line's `Initialize`.
void DraggableColorFigure::Restart() {
  TakeStart();
  isHeld = false;
  node->SetLocalPosition(_initialPos);
  _isPlaced = false;
  _placedIndex = -1;
  if (_spriteRenderer) _spriteRenderer->sortingLayer = SortingLayer::MiniGame;
}

// ---- A line

void CodeBreakerGuessLineControl::Describe(Type<CodeBreakerGuessLineControl>& type) {
  using Self = CodeBreakerGuessLineControl;
  type.Required("_slots", &Self::_slots).Required("_figuresParent", &Self::_figuresParent);
  type.Required("_figures", &Self::_figures).Required("_exactMatch", &Self::_exactMatch);
  type.Required("_partialMatch", &Self::_partialMatch);
  type.Check([](const Self& self) { Require(self._slots.size() == CodeBreakerAI::kSlots, "a line has four slots"); });
}
REGISTER_COMPONENT(CodeBreakerGuessLineControl);

void CodeBreakerGuessLineControl::OnFirstFrame() {
  // `StartNewGame` may have prepared the line already, and a second run would wipe what has been
  // recorded since.
  if (!isInitialized) Initialize();
}

// Empties the line for a new game. White stands in `_playerGuess` for an empty slot but is also a
// colour that can be played, so only `_slotsAreFilled` tells whether a slot is taken.
void CodeBreakerGuessLineControl::Initialize() {
  isInitialized = true;
  _figuresParent->SetActive(true);
  _slotsAreFilled.assign(_slots.size(), false);
  _playerGuess.assign(_slots.size(), &FigureColors::White);
  _spriteRenderers.clear();
  for (const auto& slot : _slots) {
    const auto renderer = slot->node->Get<SpriteRenderer>();
    if (renderer) renderer->SetEnabled(false);
    // A missing renderer is stored as null, so that `_spriteRenderers` and `_slots` share their
    // indexes.
    _spriteRenderers.push_back(renderer);
  }
  // Otherwise `OnEnabled` would write the last game's score on the cleared line.
  unwritten.reset();
  _exactMatch->SetText("");
  _partialMatch->SetText("");
}

// Tests the figure's own position, not the pointer's, which differs by `_upShift`. The first free
// slot containing it takes the figure, centres it and records its colour; false means no free slot
// was there.
bool CodeBreakerGuessLineControl::CheckItemPlaced(DraggableColorFigure& draggedObject) {
  const Vec2 at = Vec2(draggedObject.node->Position());
  for (int slot = 0; slot < std::ssize(_slots); ++slot) {
    if (_slotsAreFilled[slot] || !_slots[slot]->Contains(at)) continue;
    draggedObject.node->SetPosition(Vec3(Vec2(_slots[slot]->node->Position()), draggedObject.node->Position().z));
    _playerGuess[slot] = draggedObject.GetColor();
    draggedObject.SetIndex(slot);
    _slotsAreFilled[slot] = true;
    // The slot's own sprite takes the colour now but stays disabled until the line is full.
    if (_spriteRenderers[slot]) _spriteRenderers[slot]->color = draggedObject.GetColor()->ToColor();
    // The line is complete: the coloured slots are shown in place of the figures, and with
    // `_figuresParent` off the guess can no longer be changed.
    if (std::ranges::all_of(_slotsAreFilled, std::identity{})) {
      for (const auto& renderer : _spriteRenderers) {
        if (renderer) renderer->SetEnabled(true);
      }
      _figuresParent->SetActive(false);
      const Score score = CodeBreakerControl::Instance->SubmitPlayerGuess(_playerGuess);
      StartRoutine(WriteResults(score));
    }
    return true;
  }
  return false;
}

Routine CodeBreakerGuessLineControl::WriteResults(Score score) {
  // Noted before the first wait, so that `OnEnabled` can finish the job if the line is closed
  // during the delays.
  unwritten = score;
  co_await Seconds(kExactDelay);
  _exactMatch->SetText(fmt::format("{}", score.first));
  co_await Seconds(kPartialDelay);
  Write(score);
}

// Writes both counts, since `OnEnabled` may call it before the exact one has appeared.
void CodeBreakerGuessLineControl::Write(Score score) {
  unwritten.reset();
  _exactMatch->SetText(fmt::format("{}", score.first));
  _partialMatch->SetText(fmt::format("{}", score.second));
}

void CodeBreakerGuessLineControl::OnEnabled() {
  // Closed while its score was being written, the line would stay without one.
  if (unwritten) Write(*unwritten);
}

void CodeBreakerGuessLineControl::RemovedFromSlot(int index) {
  // An index of -1, which a figure has while it is in no slot, is ignored.
  if (index < 0 || index >= std::ssize(_slots)) return;
  if (_spriteRenderers[index]) _spriteRenderers[index]->color = kWhite;
  _playerGuess[index] = &FigureColors::White;
  _slotsAreFilled[index] = false;
}

void CodeBreakerGuessLineControl::Restart() {
  for (const auto& figure : _figures) figure->Restart();
}

// ---- The game

void CodeBreakerControl::Describe(Type<CodeBreakerControl>& type) {
  using Self = CodeBreakerControl;
  type.Required("_itemClue", &Self::_itemClue).Required("_minigame", &Self::_minigame);
  type.Required("_cover", &Self::_cover).Required("_animation", &Self::_animation);
  type.Field("_animationClip", &Self::_animationClip);
  type.Required("_slots", &Self::_slots).Required("_guessLines", &Self::_guessLines);
  type.Required("_response_00", &Self::_response_00).Required("_response_01", &Self::_response_01);
  type.Required("_response_02", &Self::_response_02).Required("_response_03", &Self::_response_03);
  type.Required("_response_04", &Self::_response_04).Required("_response_10", &Self::_response_10);
  type.Required("_response_11", &Self::_response_11).Required("_response_12", &Self::_response_12);
  type.Required("_response_13", &Self::_response_13).Required("_response_20", &Self::_response_20);
  type.Required("_response_21", &Self::_response_21).Required("_response_22", &Self::_response_22);
  type.Required("_response_30", &Self::_response_30);
  type.Handler("StartNewGame", &Self::StartNewGame).Handler("Restart", &Self::Restart).Handler("Skip", &Self::Skip);
  type.Bool("IsLost", &Self::IsLost);
  // `StartNewGame` takes the first guess line without a test, so an empty list is refused here.
  type.Check([](const Self& self) {
    Require(self._slots.size() == CodeBreakerAI::kSlots, "the code has four slots");
    Require(!self._guessLines.empty(), "the game needs a line of guesses");
  });
}
REGISTER_COMPONENT(CodeBreakerControl);

// Only the first control stays: a second one destroys its node before it subscribes to any button.
void CodeBreakerControl::OnFirstFrame() {
  if (Instance && Instance.Get() != this) {
    node->Destroy();
    return;
  }
  Instance = this;
  _coverPosition = _cover->LocalPosition();
  _minigame->UI()->OnRestartClicked.Add(this, &CodeBreakerControl::StartNewGame);
  _minigame->UI()->OnRestartClicked.Add(this, &CodeBreakerControl::Restart);
  _minigame->UI()->OnSkipClicked.Add(this, &CodeBreakerControl::Skip);
  // Must keep the order of `kScores` in `Response`, which finds a picture by its place in this
  // list.
  _allResponses = {_response_00, _response_01, _response_02, _response_03, _response_04, _response_10, _response_11,
                   _response_12, _response_13, _response_20, _response_21, _response_22, _response_30};
  StartNewGame();
}

// Leaves the guess index and the old code alone: `Restart` zeroes the index, and the first guess
// at index 0 draws a new code.
void CodeBreakerControl::StartNewGame() {
  for (const auto& response : _allResponses) response->SetActive(false);
  for (const auto& line : _guessLines) {
    line->node->SetActive(false);
    line->Initialize();
  }
  _guessLines.front()->node->SetActive(true);
  // Stopped before the cover is put back, so that a running clip cannot move it again.
  _animation->Stop();
  _cover->SetLocalPosition(_coverPosition);
  for (const auto& slot : _slots) slot->color = Color{0, 0, 0, 0};
  lost = false;
  Log::Info("New game started. Player, make your guess!");
}

void CodeBreakerControl::Restart() {
  for (int index = 0; index <= _playerGuessIndex && index < std::ssize(_guessLines); ++index) {
    _guessLines[index]->Restart();
  }
  _playerGuessIndex = 0;
}

void CodeBreakerControl::ShowCode() {
  const auto& code = _aiPlayer.GetSecretCode();
  if (!code) return;
  for (size_t i = 0; i < _slots.size() && i < code->size(); ++i) _slots[i]->color = (*code)[i]->ToColor();
}

void CodeBreakerControl::OpenCover() {
  _cover->SetLocalPosition(_coverPosition);
  _animation->Play(_animationClip);
}

// Scores a full line and moves the game on. The first guess causes the code to be drawn, and its
// score is kept, because a winning second guess makes `RegenerateCode` look for another code with
// that same score.
Score CodeBreakerControl::SubmitPlayerGuess(const Code& guess) {
  Score score;
  if (_playerGuessIndex == 0) {
    _firstGuess = guess;
    _aiPlayer.GenerateACombination(_firstGuess);
    score = _aiPlayer.CompareCombinations(guess);
    _firstGuessResults = score;
  } else if (_playerGuessIndex == 1) {
    score = _aiPlayer.CompareCombinations(guess);
    if (score.first == CodeBreakerAI::kSlots) _aiPlayer.RegenerateCode(_firstGuess, _firstGuessResults, guess);
    // Scored again because the code may have changed. If no other code was found, this is still
    // four exact and the player wins.
    score = _aiPlayer.CompareCombinations(guess);
  } else {
    Log::Info("Processing Guess {}...", _playerGuessIndex + 1);
    score = _aiPlayer.CompareCombinations(guess);
  }
  // Repainted after each guess, as the second one can replace the code. The cover is opened only
  // when the game ends.
  ShowCode();
  if (score.first == CodeBreakerAI::kSlots) {
    Log::Info("You win! Congratulations!");
    OpenCover();
    _minigame->PlayMiniGameWinAnimation({}, true);
  } else if (_playerGuessIndex + 1 < std::ssize(_guessLines)) {
    ++_playerGuessIndex;
    _guessLines[_playerGuessIndex]->node->SetActive(true);
  } else {
    lost = true;
    OpenCover();
    Log::Info("Game over! You're out of guesses.");
    _itemClue->OnLoseText();
  }
  SetResponse(score.first, score.second);
  return score;
}

// Covers 13 of the 15 scores that add up to four or less. {4, 0} is the win and has no picture;
// {3, 1} cannot occur, since a fourth right colour has only its own place left. {1, 0} is at place
// 5, which is `_response_10`. The result is null for other scores and before the first frame has
// filled the list.
Ref<Node> CodeBreakerControl::Response(int exact, int partial) const {
  static const std::vector<Score> kScores{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1},
                                          {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {3, 0}};
  const auto found = std::ranges::find(kScores, Score{exact, partial});
  if (found == kScores.end() || _allResponses.empty()) return {};
  return _allResponses[found - kScores.begin()];
}

// A score without a picture, such as the winning {4, 0}, leaves them all hidden.
void CodeBreakerControl::SetResponse(int exact, int partial) {
  for (const auto& response : _allResponses) response->SetActive(false);
  if (const Ref<Node> response = Response(exact, partial)) response->SetActive(true);
}

// Ends the game as a win without a guess. Once a guess has moved the index on, the code already in
// play is shown.
void CodeBreakerControl::Skip() {
  // Before any guess there is no code yet: it is drawn as if for a fixed first guess.
  if (_playerGuessIndex <= 0) {
    _aiPlayer.GenerateACombination(
        {&FigureColors::Purple, &FigureColors::Green, &FigureColors::Black, &FigureColors::Orange});
  }
  ShowCode();
  OpenCover();
  _minigame->PlayMiniGameWinAnimation({}, true);
}

}  // namespace story::archive
