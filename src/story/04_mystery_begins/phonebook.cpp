/*
 * Shows one page of the phonebook at a time in fixed rows of labels, and keeps the carried
 * phonebook hidden until it is put down. Swipes on the item and the two public turning methods all
 * end in TurnTo, which checks the range, plays a sound and has ShowPage fill the rows. The second
 * component shares no state with the first and merely switches the phonebook's sprites and clicks.
 */
#include "story/04_mystery_begins/phonebook.h"

namespace story::mystery_begins {
namespace {

constexpr size_t kEntriesPerPage = 4;

}  // namespace

void Phonebook::Describe(Type<Phonebook>& type) {
  using Self = Phonebook;
  type.Required("swipeHandler", &Self::swipeHandler).Required("textData", &Self::textData);
  type.Required("entryNamesLabel", &Self::entryNamesLabel).Required("entryNumbersLabel", &Self::entryNumbersLabel);
  type.Field("maxPages", &Self::maxPages);
  type.Handler("SwipeLeft", &Self::SwipeLeft).Handler("SwipeRight", &Self::SwipeRight);
  type.Check([](Self& self) {
    // ShowPage indexes both label lists from 0 to 3, so a shorter list would make its checked
    // access throw.
    Require(self.entryNamesLabel.size() == kEntriesPerPage && self.entryNumbersLabel.size() == kEntriesPerPage,
            "a page has four names and four numbers");
    // ShowPage has a table of exactly four pages, so a larger maxPages would let TurnTo ask for
    // one that is not there.
    Require(self.maxPages == 4, "the phonebook has four pages");
  });
}
REGISTER_COMPONENT(Phonebook);

void Phonebook::OnFirstFrame() {
  ShowPage(curPage);
  swipeHandler->OnSwiped.Add(this, &Phonebook::OnSwiped);
}

void Phonebook::OnSwiped(SwipeDirection dir) {
  if (dir == SwipeDirection::right) SwipeRight();
  if (dir == SwipeDirection::left) SwipeLeft();
}

void Phonebook::SwipeLeft() { TurnTo(curPage + 1); }

void Phonebook::SwipeRight() { TurnTo(curPage - 1); }

void Phonebook::TurnTo(int page) {
  // From the last page, 3 + 1 = 4 is refused, and from the first, 0 - 1 = -1. The page shown stays
  // as it was.
  if (page < 0 || page >= maxPages) return;
  curPage = page;
  // The item keeps quiet itself, so that a turn past either cover makes no sound.
  if (swipeHandler->swipeSound) {
    SoundManager::PlaySound(swipeHandler->swipeSound);
  } else {
    SoundManager::PlayItemSwipedSound();
  }
  ShowPage(page);
}

void Phonebook::ShowPage(int page) {
  const TextData_MysteryBegins& texts = *textData;
  // The table holds pointers, so choosing a page copies no texts. Names and numbers are paired by
  // their index.
  const std::array<std::pair<const std::vector<LocationText>*, const std::vector<LocationText>*>, 4> pages{
      {{&texts.firstPageEntryNames, &texts.firstPageEntryNumbers},
       {&texts.secondPageEntryNames, &texts.secondPageEntryNumbers},
       {&texts.thirdPageEntryNames, &texts.thirdPageEntryNumbers},
       {&texts.fourthPageEntryNames, &texts.fourthPageEntryNumbers}}};
  const auto& [names, numbers] = pages.at(page);
  // The labels follow a change of language on their own.
  for (size_t entry = 0; entry < kEntriesPerPage; ++entry) {
    entryNamesLabel.at(entry)->SetText(names->at(entry).LocalizedText);
    entryNumbersLabel.at(entry)->SetText(numbers->at(entry).LocalizedText);
  }
}

void PhonebookBPHandler::Describe(Type<PhonebookBPHandler>& type) {
  using Self = PhonebookBPHandler;
  type.Required("phonebookClickCatcher", &Self::phonebookClickCatcher).Required("phonebookSR", &Self::phonebookSR);
  type.Required("phonebookTextSR", &Self::phonebookTextSR).Required("narrativeDisplayer", &Self::narrativeDisplayer);
  type.Handler("OnPhoneBookDrag", &Self::OnPhoneBookDrag);
  type.Handler("ShowMinigameStartNarrative", &Self::ShowMinigameStartNarrative);
}
REGISTER_COMPONENT(PhonebookBPHandler);

void PhonebookBPHandler::OnFirstFrame() {
  // OnPhoneBookDrag may run before the first frame. Without this test the phonebook already put
  // down would be hidden again.
  if (isPlaced) return;
  phonebookClickCatcher->EnableInteraction(false);
  phonebookSR->node->SetActive(false);
  phonebookTextSR->node->SetActive(false);
}

void PhonebookBPHandler::OnPhoneBookDrag() {
  isPlaced = true;
  phonebookClickCatcher->EnableInteraction(true);
  phonebookSR->node->SetActive(true);
  phonebookTextSR->node->SetActive(true);
}

void PhonebookBPHandler::ShowMinigameStartNarrative() { narrativeDisplayer->ShowMonolog(); }

}  // namespace story::mystery_begins
