/*
 * Ties the texts of the federal archive to the keys under which they are loaded, so that code can
 * read them as members.
 */
#include "story/11_archive/text_data_archive.h"

namespace story::archive {

void TextData_Archive::Describe(Type<TextData_Archive>& type) {
  using Self = TextData_Archive;
  type.Base<LocationTextsData>();
  // The compiler does not compare a key with its member: renaming the member leaves the string,
  // and whatever data uses it, as they were.
  type.Required("GuardClickFirstTime", &Self::GuardClickFirstTime);
  type.Required("GuardClickSecondTime", &Self::GuardClickSecondTime);
  type.Required("GuardAfterPassNote", &Self::GuardAfterPassNote);
  type.Required("FBIAgentText", &Self::FBIAgentText);
  // The one list among the entries. Speakers alternate by position, so a line put in or taken out
  // in the middle changes who says the lines after it.
  type.Required("SheriffFBIAgentDialog", &Self::SheriffFBIAgentDialog);
  type.Required("CatchBanditsMinigame", &Self::CatchBanditsMinigame);
  type.Required("SafeMinigame", &Self::SafeMinigame);
  type.Required("FBIAgentInGameText", &Self::FBIAgentInGameText);
  type.Required("SheriffInGameText", &Self::SheriffInGameText);
  type.Required("FBIWinText", &Self::FBIWinText);
  type.Required("FBILoseFirstTimeText", &Self::FBILoseFirstTimeText);
  type.Required("FBILoseSecondTimeText", &Self::FBILoseSecondTimeText);
  type.Required("BadQualityImagePrinted", &Self::BadQualityImagePrinted);
  type.Required("PaintingZoomText", &Self::PaintingZoomText);
  type.Required("ComputerZoomText", &Self::ComputerZoomText);
  type.Required("DBZoomText", &Self::DBZoomText);
  type.Required("DBLoadingText", &Self::DBLoadingText);
  type.Required("backpack_milk", &Self::backpack_milk);
  type.Required("backpack_pass", &Self::backpack_pass);
  type.Required("backpack_cup", &Self::backpack_cup);
  type.Required("backpack_flashlight", &Self::backpack_flashlight);
  type.Required("backpack_cardridge", &Self::backpack_cardridge);
}
REGISTER_COMPONENT(TextData_Archive);

}  // namespace story::archive
