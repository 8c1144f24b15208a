#pragma once

#include "core/narrative/narrative_provider.h"
#include "location/gestures/click_catcher.h"
#include "location/items/item_def_swipe.h"
#include "location/talk/narrative_displayer.h"
#include "story/04_mystery_begins/text_data_mystery_begins.h"

namespace story::mystery_begins {

using namespace location;

/// The open phonebook: four pages of four names and numbers, turned by swipes.
class Phonebook : public Behaviour {
 public:
  static void Describe(Type<Phonebook>& type);

  /// Forward, and back.
  void SwipeLeft();
  void SwipeRight();

  int CurrentPage() const { return curPage; }

 private:
  void OnFirstFrame() override;
  void OnSwiped(SwipeDirection dir);
  void TurnTo(int page);
  void ShowPage(int page);

  Ref<ItemDefSwipe> swipeHandler;
  Ref<TextData_MysteryBegins> textData;
  /// One label for each line of a page.
  std::vector<Ref<Label>> entryNamesLabel;
  std::vector<Ref<Label>> entryNumbersLabel;
  int curPage = 0;
  int maxPages = 4;
};

/// The phonebook as it is carried: it shows where it is put down.
class PhonebookBPHandler : public Behaviour {
 public:
  static void Describe(Type<PhonebookBPHandler>& type);

  void OnPhoneBookDrag();
  void ShowMinigameStartNarrative();

 private:
  void OnFirstFrame() override;

  Ref<ClickCatcher> phonebookClickCatcher;
  Ref<SpriteRenderer> phonebookSR;
  Ref<SpriteRenderer> phonebookTextSR;
  Ref<NarrativeDisplayer> narrativeDisplayer;
  /// Put down before its first frame.
  bool isPlaced = false;
};

}  // namespace story::mystery_begins
