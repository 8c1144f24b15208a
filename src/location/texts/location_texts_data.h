#pragma once

#include "core/hints/hint_data.h"
#include "core/narrative/location_text.h"
#include "location/sides/subloc_type.h"

namespace location {

/// What the character of one side says.
struct LocCharacterText {
  static void Describe(Type<LocCharacterText>& type);

  SublocType sublocType = SublocType::Dalvo;
  LocationText message;
};

/// A location's texts file, as a component of its root: `TextData_School: school.texts.yaml`. A story derives it and
/// adds a field for each key that its code reads. Keys that are no field are there for the scene files.
class LocationTextsData : public Component {
 public:
  static void Describe(Type<LocationTextsData>& type);

  /// The first for that side; throws when there is none.
  static const LocationText& GetCharacterText(const std::vector<LocCharacterText>& texts, SublocType type);
  const LocationText& GetLocStartText(SublocType type) const { return GetCharacterText(startText, type); }
  const LocationText& GetLocEndText() const { return endText.message; }

  /// A row for each hidden object, then the clue's.
  std::vector<HintData> hintsData;
  std::vector<LocCharacterText> startText;
  LocCharacterText endText;
  LocationText clueReady;
  LocationText clueWrongSubloc;
  LocationText clueWrongScreen;
};

}  // namespace location
