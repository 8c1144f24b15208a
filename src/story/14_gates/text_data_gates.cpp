/*
 * Binds the texts of the gates to the names under which scene data supplies them, in addition to
 * what LocationTextsData binds; there is no other logic here.
 */
#include "story/14_gates/text_data_gates.h"

namespace story::gates {

// Each key repeats its member's name. The scene also shows some texts by name, so renaming a
// member or key means changing the scene data with it.
void TextData_Gates::Describe(Type<TextData_Gates>& type) {
  using Self = TextData_Gates;
  type.Base<LocationTextsData>();
  type.Required("SheriffDalvoStartDialog", &Self::SheriffDalvoStartDialog);
  type.Required("SheriffDalvoEndDialog", &Self::SheriffDalvoEndDialog);
  type.Required("SheriffDalvoWalkieTalkieDialog", &Self::SheriffDalvoWalkieTalkieDialog);
  type.Required("MetalPlateFirstClick", &Self::MetalPlateFirstClick);
  type.Required("DalvoTakesBowWithoutHavingATarget", &Self::DalvoTakesBowWithoutHavingATarget);
  type.Required("DalvoHitsTheTarget", &Self::DalvoHitsTheTarget);
  type.Required("IQMinigame", &Self::IQMinigame).Required("StoneMinigame", &Self::StoneMinigame);
  type.Required("ArcheryMinigame", &Self::ArcheryMinigame);
  type.Required("SheriffFirstTimeInStoneLocation", &Self::SheriffFirstTimeInStoneLocation);
  type.Required("backpack_nut", &Self::backpack_nut).Required("backpack_axe", &Self::backpack_axe);
}
REGISTER_COMPONENT(TextData_Gates);

}  // namespace story::gates
