/*
 * Speaks the lines of the archive's guard and agent, choosing each text from the location's text
 * data when its handler is called. Conversations go through `Converse` to one of three clouds,
 * while the remarks on the printed picture and on the database are shown as monologs. Two
 * counters, for guard clicks and for lost games, decide whether a first-time or a later line is
 * used.
 */
#include "story/11_archive/item_clue_archive.h"

#include "location/location.h"
#include "story/11_archive/text_data_archive.h"

namespace story::archive {
namespace {

// The reference comes from the location, and the handlers here use it only within a single call.
const TextData_Archive& Texts(const Ref<Location>& location) { return location->LocText<TextData_Archive>(); }

}  // namespace

void ItemClue_Archive::Describe(Type<ItemClue_Archive>& type) {
  using Self = ItemClue_Archive;
  type.Base<ItemClue>().Required("_GuardNarrative", &Self::_GuardNarrative);
  type.Required("_FBIAgentNarrative", &Self::_FBIAgentNarrative)
      .Required("_FBIAgentInGameNarrative", &Self::_FBIAgentInGameNarrative);
  type.Handler("OnGuardClicked", &Self::OnGuardClicked).Handler("OnGuardGivenAPassNote", &Self::OnGuardGivenAPassNote);
  type.Handler("StartAgentDialog", &Self::StartAgentDialog).Handler("StartAgentWinDialog", &Self::StartAgentWinDialog);
  type.Handler("StartAgentInGameDialog", &Self::StartAgentInGameDialog).Handler("OnLoseText", &Self::OnLoseText);
  type.Handler("BadQualityPicturePrinted", &Self::BadQualityPicturePrinted)
      .Handler("DBLoadingText", &Self::DBLoadingText);
}
REGISTER_COMPONENT(ItemClue_Archive);

// Starts the conversation as a routine and returns without waiting for it to end. The list is
// taken by value and moved on, so callers can pass a temporary; a single line is wrapped in braces
// to make a list of one.
void ItemClue_Archive::Converse(const Ref<NarrativeCloud>& cloud, bool mainCharSpeaksFirst,
                                std::vector<Narrative> narratives) {
  StartRoutine(_narrativeProvider->MakeConversation(cloud, mainCharSpeaksFirst, false, std::move(narratives)));
}

void ItemClue_Archive::OnGuardClicked() {
  const auto& texts = Texts(_location);
  // The count is read before it is raised: click 1 sees 0 and gets the first line, and each later
  // click gets the second.
  const LocationText& line = _guardClickCount == 0 ? texts.GuardClickFirstTime : texts.GuardClickSecondTime;
  ++_guardClickCount;
  Converse(_GuardNarrative, false, {LocationTextExtensions::ConvertToNarrative(line)});
}

void ItemClue_Archive::OnGuardGivenAPassNote() {
  Converse(_GuardNarrative, false, {LocationTextExtensions::ConvertToNarrative(Texts(_location).GuardAfterPassNote)});
}

void ItemClue_Archive::StartAgentDialog() {
  Converse(_FBIAgentNarrative, true,
           LocationTextExtensions::ConvertToNarrative(Texts(_location).SheriffFBIAgentDialog));
}

void ItemClue_Archive::StartAgentWinDialog() {
  Converse(_FBIAgentNarrative, false, {LocationTextExtensions::ConvertToNarrative(Texts(_location).FBIWinText)});
}

// The same dialog as `StartAgentDialog`, but in the in-game cloud and with the main character not
// speaking first.
void ItemClue_Archive::StartAgentInGameDialog() {
  Converse(_FBIAgentInGameNarrative, false,
           LocationTextExtensions::ConvertToNarrative(Texts(_location).SheriffFBIAgentDialog));
}

// Called by the code game when the last guess fails. The count is not reset here, so a restarted
// game that is lost again gets the second text.
void ItemClue_Archive::OnLoseText() {
  const auto& texts = Texts(_location);
  const LocationText& line = _losesCount == 0 ? texts.FBILoseFirstTimeText : texts.FBILoseSecondTimeText;
  ++_losesCount;
  Converse(_FBIAgentInGameNarrative, false, {LocationTextExtensions::ConvertToNarrative(line)});
}

void ItemClue_Archive::BadQualityPicturePrinted() {
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(Texts(_location).BadQualityImagePrinted));
}

void ItemClue_Archive::DBLoadingText() {
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(Texts(_location).DBLoadingText));
}

// Waits one frame and does nothing else; the three arguments are ignored.
Routine ItemClue_Archive::HandleActivation(bool, bool, float) { co_await NextFrame(); }

}  // namespace story::archive
