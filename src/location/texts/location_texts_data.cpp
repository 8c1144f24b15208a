/*
 * Maps a location's texts file to fields and finds the text for a side. The search runs in list
 * order and compares sides alone, so a second entry for the same side is never returned.
 */
#include "location/texts/location_texts_data.h"

namespace location {

void LocCharacterText::Describe(Type<LocCharacterText>& type) {
  type.Field("sublocType", &LocCharacterText::sublocType).Required("message", &LocCharacterText::message);
}

void LocationTextsData::Describe(Type<LocationTextsData>& type) {
  using Texts = LocationTextsData;
  type.Required("hintsData", &Texts::hintsData).Required("startText", &Texts::startText);
  type.Field("endText", &Texts::endText).Field("clueReady", &Texts::clueReady);
  type.Field("clueWrongSubloc", &Texts::clueWrongSubloc).Field("clueWrongScreen", &Texts::clueWrongScreen);
  type.OtherFields([](Texts&, Loader&, const Data&, const Data&) {});
}
REGISTER_COMPONENT(LocationTextsData);

// The result refers into `texts`, so it is valid only as long as that list lives and is not
// changed.
const LocationText& LocationTextsData::GetCharacterText(const std::vector<LocCharacterText>& texts, SublocType type) {
  const auto text = std::ranges::find(texts, type, &LocCharacterText::sublocType);
  if (text == texts.end()) throw Error(fmt::format("the side of {} has no text to open with", EnumName(type)));
  return text->message;
}

}  // namespace location
