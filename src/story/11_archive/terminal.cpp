/*
 * Lets the player type a name key by key, search for it and see the answer once a loading bar has
 * filled. KeyboardControl holds the query and picks which nodes to show; LoadingScreenControl
 * scales the bar and runs the answers handed to it as Actions. A search after the clue fills the
 * bar from empty to full, while one before it stops at the share of items found.
 */
#include "story/11_archive/terminal.h"

#include "engine/text/utf8.h"
#include "story/11_archive/item_clue_archive.h"
#include "story/11_archive/loc_archive.h"

namespace story::archive {

void LoadingScreenControl::Describe(Type<LoadingScreenControl>& type) {
  using Self = LoadingScreenControl;
  type.Required("_loc", &Self::_loc).Required("_loadingBar", &Self::_loadingBar).Field("OnComplete", &Self::OnComplete);
  type.Handler("StartLoadingAnimation", [](Self& self) { self.StartLoadingAnimation(); });
  type.Bool("IsLoading", &Self::IsLoading);
}
REGISTER_COMPONENT(LoadingScreenControl);

void LoadingScreenControl::Start(Routine routine) {
  loading.Stop();
  // The answer hides the bar, so the location carries the routine.
  loading = _loc->StartRoutine(std::move(routine));
}

void LoadingScreenControl::StartLoadingAnimation() {
  _loadingBar->SetLocalScale(Vec3(0, _loadingBar->LocalScale().y, _loadingBar->LocalScale().z));
  Start(Fill(1, {}, {}, true));
}

void LoadingScreenControl::StartLoadingAnimation(Action complete) {
  pending.push_back(std::move(complete));
  StartLoadingAnimation();
}

void LoadingScreenControl::StartLoadingWithARightNameBeforeClue(Action complete, Action OnClueActive) {
  const int found = _loc->GetFoundedItemsCount();
  // The cast keeps this from being a whole-number division, which would give 0 for any count below
  // 13. With 5 finds the bar goes to 5/13, about 0.38; with none to 0.07; with 13 to 1.
  const float to = std::max(static_cast<float>(found) / kAllItems, kLeastFill);
  Start(Fill(to, std::move(complete), found == kAllItems ? std::move(OnClueActive) : Action{}, false));
}

Routine LoadingScreenControl::Fill(float to, Action complete, Action OnClueActive, bool raiseComplete) {
  // The search is not left half way: its answer would never come.
  const WaysOutHold hold(*node);
  co_await tween::ScaleX(_loadingBar, to, kSeconds);
  if (complete) complete();
  if (OnClueActive) OnClueActive();
  if (!raiseComplete) co_return;
  // The list is emptied before its actions run, so an action that queues another search adds to a
  // fresh list, not to the one being walked.
  for (const Action& action : std::exchange(pending, {})) action();
  OnComplete.Invoke();
}

void KeyboardControl::Describe(Type<KeyboardControl>& type) {
  using Self = KeyboardControl;
  type.Required("_itemClue", &Self::_itemClue).Required("_stepTracker", &Self::_stepTracker);
  type.Required("_editedText", &Self::_editedText).Required("_loadingScreen", &Self::_loadingScreen);
  type.Required("_dbButtonBeforeClue", &Self::_dbButtonBeforeClue)
      .Required("_dbSearchPageButton", &Self::_dbSearchPageButton);
  type.Required("_wrongNameScreen", &Self::_wrongNameScreen).Required("_beckyColeResults", &Self::_beckyColeResults);
  type.Field("MAX_CHAR_COUNT", &Self::MAX_CHAR_COUNT);
  type.Handler("KeyboardButtonClicked", &Self::KeyboardButtonClicked)
      .Handler("ClearTextClicked", &Self::ClearTextClicked);
  type.Handler("SearchBtnClicked", &Self::SearchBtnClicked)
      .Handler("SearchBtnClickedBeforeClue", &Self::SearchBtnClickedBeforeClue);
  type.Handler("CheckInfo", &Self::CheckInfo);
  type.Bool("AlreadyFoundARightInfo", &Self::AlreadyFoundARightInfo);
}
REGISTER_COMPONENT(KeyboardControl);

void KeyboardControl::OnFirstFrame() { SetQuery(""); }

// Every change of the query passes through here, which keeps the label and the query the same.
void KeyboardControl::SetQuery(std::string text) {
  query = std::move(text);
  _editedText->SetText(query);
}

// The whole text is compared with the upper-cased names, so it must be in upper case already, as
// typed keys are. BECKY, COLE and BECKY COLE match; COLE BECKY does not.
bool KeyboardControl::IsRightName(std::string_view text) {
  for (const std::string_view name : {SEARCH_NAME_FULL, SEARCH_NAME, SEARCH_SURNAME}) {
    if (text == utf8::ToUpper(name)) return true;
  }
  return false;
}

void KeyboardControl::KeyboardButtonClicked(std::string symbol) {
  if (utf8::Length(query) >= MAX_CHAR_COUNT) return;
  SetQuery(query + utf8::ToUpper(symbol));
}

// Takes off the last character, not the whole text.
void KeyboardControl::ClearTextClicked() {
  if (query.empty()) return;
  SetQuery(utf8::Substring(query, 0, utf8::Length(query) - 1));
}

void KeyboardControl::SearchBtnClicked() {
  // A space left at either end would make a right name fail the exact comparison.
  SetQuery(utf8::Trim(query));
  _loadingScreen->node->SetActive(true);
  _loadingScreen->StartLoadingAnimation(Action(this, [this] { AnswerAfterClue(); }));
}

void KeyboardControl::AnswerAfterClue() {
  if (IsRightName(query)) {
    _stepTracker->CompleteStep();
    _beckyColeResults->SetActive(true);
  } else {
    _wrongNameScreen->SetActive(true);
  }
}

void KeyboardControl::SearchBtnClickedBeforeClue() {
  if (!IsRightName(query)) {
    _loadingScreen->node->SetActive(false);
    _wrongNameScreen->SetActive(true);
    return;
  }
  // Set before the bar starts: CheckInfo does nothing without it, and the fill calls CheckInfo at
  // its end when all 13 items are found.
  _alreadyFoundARightInfo = true;
  _stepTracker->CompleteStep();
  // The bar must be seen to fill.
  _loadingScreen->node->SetActive(true);
  _loadingScreen->StartLoadingWithARightNameBeforeClue(Action(this, [this] { AnswerBeforeClue(); }),
                                                       Action(this, [this] { CheckInfo(); }));
}

void KeyboardControl::AnswerBeforeClue() {
  if (!_itemClue->IsClueActivated) _itemClue->DBLoadingText();
  _dbSearchPageButton->SetActive(false);
  _dbButtonBeforeClue->SetActive(true);
  _loadingScreen->node->SetActive(false);
}

void KeyboardControl::CheckInfo() {
  if (!_alreadyFoundARightInfo) return;
  _loadingScreen->node->SetActive(false);
  _beckyColeResults->SetActive(true);
  _wrongNameScreen->SetActive(false);
}

}  // namespace story::archive
