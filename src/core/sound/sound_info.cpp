/*
 * Tells the content loader which keys fill a sound's settings and the shared set of sounds, and
 * reads that set from its YAML file.
 */
#include "core/sound/sound_info.h"

#include "engine/content/content.h"

namespace core {

using namespace engine;

void SoundInfo::Describe(Type<SoundInfo>& type) {
  // With the shorthand only the clip is given, so volume stays 1, loop stays off and delay stays
  // 0.
  type.Field("clip", &SoundInfo::clip).Shorthand("clip");
  type.Field("volume", &SoundInfo::volume).Field("loop", &SoundInfo::loop).Field("delay", &SoundInfo::delay);
}

// A sound added to the struct needs a line here as well, or the file has no way to set it.
void GeneralSoundData::Describe(Type<GeneralSoundData>& type) {
  type.Field("findableCollected", &GeneralSoundData::findableCollected);
  type.Field("wrongGesture", &GeneralSoundData::wrongGesture);
  type.Field("itemClicked", &GeneralSoundData::itemClicked);
  type.Field("swiped", &GeneralSoundData::swiped);
  type.Field("mapIconUnlocked", &GeneralSoundData::mapIconUnlocked);
  type.Field("dragPicked", &GeneralSoundData::dragPicked);
  type.Field("dragDropped", &GeneralSoundData::dragDropped);
  type.Field("drawerCloseOpen", &GeneralSoundData::drawerCloseOpen);
  type.Field("backpackFXStart", &GeneralSoundData::backpackFXStart);
  type.Field("backpackFXEnd", &GeneralSoundData::backpackFXEnd);
  type.Field("craftingFXEnd", &GeneralSoundData::craftingFXEnd);
}

GeneralSoundData GeneralSoundData::Load() {
  return ReadRecord<GeneralSoundData>(Content::ReadYaml("audio/general_sounds.yaml"));
}

}  // namespace core
