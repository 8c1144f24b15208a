/*
 * Binds this chapter's dialogs, phonebook pages and item texts to their data names, and checks
 * that the phonebook's lists are long enough to fill a page.
 */
#include "story/04_mystery_begins/text_data_mystery_begins.h"

namespace story::mystery_begins {
namespace {

// Phonebook reads indices 0 to 3 of a page's lists, so its own page size and this one must change
// together.
constexpr size_t kEntriesPerPage = 4;

}  // namespace

void TextData_MysteryBegins::Describe(Type<TextData_MysteryBegins>& type) {
  using Self = TextData_MysteryBegins;
  type.Base<LocationTextsData>();
  type.Required("dalvoAndPhilMomDialog", &Self::dalvoAndPhilMomDialog);
  type.Required("tamagochiMinigameStart", &Self::tamagochiMinigameStart);
  type.Required("tamagochiMinigameTitle", &Self::tamagochiMinigameTitle);
  type.Required("phoneMinigameStart", &Self::phoneMinigameStart);
  type.Required("phoneMinigameNumberBusy", &Self::phoneMinigameNumberBusy);
  type.Required("dalvoAndSheriffDialogViaPhone", &Self::dalvoAndSheriffDialogViaPhone);
  type.Required("philOnClickBeforeClue", &Self::philOnClickBeforeClue);
  type.Required("philAndDalvoDialogOnClueStart", &Self::philAndDalvoDialogOnClueStart);
  // Names and numbers are separate lists joined by index alone: an entry moved in one must move in
  // the other too.
  type.Required("firstPageEntryNames", &Self::firstPageEntryNames);
  type.Required("firstPageEntryNumbers", &Self::firstPageEntryNumbers);
  type.Required("secondPageEntryNames", &Self::secondPageEntryNames);
  type.Required("secondPageEntryNumbers", &Self::secondPageEntryNumbers);
  type.Required("thirdPageEntryNames", &Self::thirdPageEntryNames);
  // The order matters here beyond the display, as the entry at index 1 is the Sheriff's, the
  // number that the phone asks for.
  type.Required("thirdPageEntryNumbers", &Self::thirdPageEntryNumbers);
  type.Required("fourthPageEntryNames", &Self::fourthPageEntryNames);
  type.Required("fourthPageEntryNumbers", &Self::fourthPageEntryNumbers);
  type.Required("keyBP", &Self::keyBP).Required("screwdriverBP", &Self::screwdriverBP);
  type.Required("rabbitBP", &Self::rabbitBP).Required("containerBP", &Self::containerBP);
  type.Required("binocularsBP", &Self::binocularsBP);
  type.Check([](Self& self) {
    // The loop goes over pointers, so the eight lists are checked in place and not copied.
    for (const auto* page : {&self.firstPageEntryNames, &self.firstPageEntryNumbers, &self.secondPageEntryNames,
                             &self.secondPageEntryNumbers, &self.thirdPageEntryNames, &self.thirdPageEntryNumbers,
                             &self.fourthPageEntryNames, &self.fourthPageEntryNumbers}) {
      // Longer lists pass, but entries from index 4 on are not shown, since Phonebook stops after
      // four.
      Require(page->size() >= kEntriesPerPage, "every page of the phonebook needs four names and four numbers");
    }
  });
}
REGISTER_COMPONENT(TextData_MysteryBegins);

}  // namespace story::mystery_begins
