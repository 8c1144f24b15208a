#pragma once

#include "location/texts/location_texts_data.h"

namespace location {

/// A line that a scene file chooses: a key of the location's texts, the `{en, es}` map itself, or `none`. It is looked
/// up at load, so a key that names no line is an error then.
struct EditorText {
  bool IsAvailable() const { return LocationTextExtensions::IsAvailable(text.LocalizedText); }
  const LocationText& GetLocationText() const { return text; }
  Narrative ToNarrative() const { return LocationTextExtensions::ConvertToNarrative(text); }

  /// Nothing outside a location.
  Ref<LocationTextsData> LocTextData;
  /// Empty for a line that is written in place.
  std::string FieldName;
  LocationText text;
};
void Read(Loader& loader, const Data& data, EditorText& value);

}  // namespace location
