/*
 * Ties the location's texts to the string keys under which the type system knows them. It holds no
 * logic: the base class's description comes first, then one required entry for each text.
 */
#include "story/08_radio_station/text_data_radio_station.h"

namespace story::radio_station {

void TextData_RadioStation::Describe(Type<TextData_RadioStation>& type) {
  using Self = TextData_RadioStation;
  type.Base<LocationTextsData>();
  // The key is a string of its own, so renaming the member does not rename it. Odd spellings such
  // as the capital L here are part of the key, and whatever looks the text up by name has to use
  // the same letters.
  type.Required("MatildaFirstTimeCLicked", &Self::MatildaFirstTimeCLicked);
  type.Required("MatildaSecondTimeCLicked", &Self::MatildaSecondTimeCLicked);
  type.Required("MatildaThirdTimeCLicked", &Self::MatildaThirdTimeCLicked);
  type.Required("SheriffLocationFirstTime", &Self::SheriffLocationFirstTime);
  type.Required("DalvoFirstTimeInBroadcastRoom", &Self::DalvoFirstTimeInBroadcastRoom);
  type.Required("DalvoInsertsTapeIntoVideoPlayer", &Self::DalvoInsertsTapeIntoVideoPlayer);
  type.Required("DalvoZoomsTheSwitch", &Self::DalvoZoomsTheSwitch);
  type.Required("DalvoZoomsThePaper", &Self::DalvoZoomsThePaper);
  type.Required("DalvoZoomsTheCabinetLock", &Self::DalvoZoomsTheCabinetLock);
  type.Required("SherrifZoomsGuitarMinigame", &Self::SherrifZoomsGuitarMinigame);
  type.Required("SherrifZoomsMicrophoneMinigame", &Self::SherrifZoomsMicrophoneMinigame);
  type.Required("EdmondoFirstTimeCLicked", &Self::EdmondoFirstTimeCLicked);
  type.Required("EdmondoSecondTimeCLicked", &Self::EdmondoSecondTimeCLicked);
  type.Required("EdmondoGuitarTuned", &Self::EdmondoGuitarTuned);
  // A dialog is a list rather than a single text, and the order of its entries is the order of the
  // turns. It registers through the same call as a single line.
  type.Required("MatildaDalvoDialog", &Self::MatildaDalvoDialog);
  type.Required("DalvoJohnDialog", &Self::DalvoJohnDialog);
  type.Required("DalvoTalksToHimselfAfterJohn", &Self::DalvoTalksToHimselfAfterJohn);
  type.Required("DalvoSheriffDialog", &Self::DalvoSheriffDialog);
  type.Required("EdmondoSheriffDialog", &Self::EdmondoSheriffDialog);
  type.Required("backpack_seeds", &Self::backpack_seeds);
  type.Required("backpack_metal_mold_with_holes", &Self::backpack_metal_mold_with_holes);
  type.Required("backpack_audio_player", &Self::backpack_audio_player);
}
REGISTER_COMPONENT(TextData_RadioStation);

}  // namespace story::radio_station
