#pragma once

#include "engine/text/label.h"
#include "location/hints/hint_steps.h"
#include "location/location_base.h"
#include "location/screens/ways_out.h"

namespace story::archive {

using namespace location;

class ItemClue_Archive;
class LocArchive;

/// The terminal's loading bar, whose x scale is how full it is.
class LoadingScreenControl : public Behaviour {
 public:
  static constexpr float kSeconds = 1.5f;
  /// Where the bar stops when nothing at all has been found, so that it is seen to move.
  static constexpr float kLeastFill = 0.07f;
  static constexpr int kAllItems = 13;

  static void Describe(Type<LoadingScreenControl>& type);

  /// From empty to full, then `OnComplete`.
  void StartLoadingAnimation();
  /// The same, with `complete` heard once at its end.
  void StartLoadingAnimation(Action complete);
  /// A right name before the clue: the bar fills as far as the finds go; `OnClueActive` follows only when all are
  /// found.
  void StartLoadingWithARightNameBeforeClue(Action complete, Action OnClueActive);

  bool IsLoading() const { return loading.IsRunning(); }
  float Fill() const { return _loadingBar->LocalScale().x; }

  Ref<LocArchive> _loc;
  Ref<Node> _loadingBar;
  Event<> OnComplete;

 private:
  Routine Fill(float to, Action complete, Action OnClueActive, bool raiseComplete);
  void Start(Routine routine);

  RoutineHandle loading;
  /// Heard once each: a search's answer must not be given again by the next search.
  std::vector<Action> pending;
};

/// The terminal's keys and its search of the archive's names.
class KeyboardControl : public Behaviour {
 public:
  static constexpr std::string_view SEARCH_NAME_FULL = "Becky Cole";
  static constexpr std::string_view SEARCH_NAME = "Becky";
  static constexpr std::string_view SEARCH_SURNAME = "Cole";

  static void Describe(Type<KeyboardControl>& type);

  void KeyboardButtonClicked(std::string symbol);
  void ClearTextClicked();
  /// After the clue: the query is trimmed, and its answer waits for the full bar.
  void SearchBtnClicked();
  /// Before the clue: a right name fills the bar as far as the finds go.
  void SearchBtnClickedBeforeClue();
  void CheckInfo();

  const std::string& Query() const { return query; }
  bool AlreadyFoundARightInfo() const { return _alreadyFoundARightInfo; }
  static bool IsRightName(std::string_view query);

  int MAX_CHAR_COUNT = 20;

  Ref<ItemClue_Archive> _itemClue;
  Ref<HintStepTracker> _stepTracker;
  Ref<Label> _editedText;
  Ref<LoadingScreenControl> _loadingScreen;
  Ref<Node> _dbButtonBeforeClue;
  Ref<Node> _dbSearchPageButton;
  Ref<Node> _wrongNameScreen;
  Ref<Node> _beckyColeResults;

 private:
  void OnFirstFrame() override;
  void SetQuery(std::string text);
  void AnswerAfterClue();
  void AnswerBeforeClue();

  std::string query;
  bool _alreadyFoundARightInfo = false;
};

}  // namespace story::archive
