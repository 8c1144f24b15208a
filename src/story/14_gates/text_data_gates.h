#pragma once

#include "location/texts/location_texts_data.h"

namespace story::gates {

using namespace location;

/// The words of the mine's gates. A conversation is one line to an entry, in turn. The fields that no script reads are
/// shown by the scene through their names.
class TextData_Gates : public LocationTextsData {
 public:
  static void Describe(Type<TextData_Gates>& type);

  /// The Sheriff first, then Dalvo, in turn.
  std::vector<LocationText> SheriffDalvoStartDialog;
  /// The Sheriff's cloud first, then Dalvo.
  std::vector<LocationText> SheriffDalvoEndDialog;
  /// Over the radio, the Sheriff first.
  std::vector<LocationText> SheriffDalvoWalkieTalkieDialog;
  LocationText MetalPlateFirstClick;
  LocationText DalvoTakesBowWithoutHavingATarget;
  LocationText DalvoHitsTheTarget;
  LocationText IQMinigame;
  LocationText StoneMinigame;
  LocationText ArcheryMinigame;
  LocationText SheriffFirstTimeInStoneLocation;
  LocationText backpack_nut;
  LocationText backpack_axe;
};

}  // namespace story::gates
