#pragma once

#include "location/texts/location_texts_data.h"

namespace story::radio_station {

using namespace location;

/// The words of the radio station. Fields that no script reads are found by name from the scene.
class TextData_RadioStation : public LocationTextsData {
 public:
  static void Describe(Type<TextData_RadioStation>& type);

  LocationText MatildaFirstTimeCLicked;
  LocationText MatildaSecondTimeCLicked;
  LocationText MatildaThirdTimeCLicked;
  LocationText SheriffLocationFirstTime;
  LocationText DalvoFirstTimeInBroadcastRoom;
  LocationText DalvoInsertsTapeIntoVideoPlayer;
  LocationText DalvoZoomsTheSwitch;
  LocationText DalvoZoomsThePaper;
  LocationText DalvoZoomsTheCabinetLock;
  LocationText SherrifZoomsGuitarMinigame;
  LocationText SherrifZoomsMicrophoneMinigame;
  LocationText EdmondoFirstTimeCLicked;
  LocationText EdmondoSecondTimeCLicked;
  /// In place of the first, which asks for the guitar, once its pick is found.
  LocationText EdmondoGuitarTuned;
  /// Matilda and Dalvo in turn, when the clue is due and Dalvo is not yet with John.
  std::vector<LocationText> MatildaDalvoDialog;
  /// John and Dalvo in turn.
  std::vector<LocationText> DalvoJohnDialog;
  LocationText DalvoTalksToHimselfAfterJohn;
  /// Over the walkie-talkie, Dalvo first.
  std::vector<LocationText> DalvoSheriffDialog;
  /// Edmondo and the Sheriff in turn.
  std::vector<LocationText> EdmondoSheriffDialog;
  LocationText backpack_seeds;
  LocationText backpack_metal_mold_with_holes;
  LocationText backpack_audio_player;
};

}  // namespace story::radio_station
