/*
 * Fills two linked dropdowns and turns their indexes into the chapter and location in
 * `DebugDataContainer`. A choice in the first list rebuilds the second through
 * `InitLocationsList`, which then calls `OnLocationClicked` itself to bring the current location
 * up to date. Both choices are saved and restored as list indexes.
 */
#include "core/debug/locations_lists_debug.h"

namespace core {

void LocationsListsDebug::Describe(Type<LocationsListsDebug>& type) {
  type.Required("mapsDropdown", &LocationsListsDebug::mapsDropdown)
      .Required("locationsDropdown", &LocationsListsDebug::locationsDropdown);
}
REGISTER_COMPONENT(LocationsListsDebug);

void LocationsListsDebug::OnFirstFrame() {
  currentRange = DebugUtils::GetLocationsRangeForPart(GamePartType::Part_1);
  std::vector<std::string> parts;
  for (const GamePartType part : EnumValues<GamePartType>()) parts.push_back(EnumName(part));
  mapsDropdown->SetOptions(std::move(parts));
  // The restored value goes in before the handlers are attached; the call at the end applies it
  // and fills the second list.
  mapsDropdown->SetValue(DebugDataContainer::GetPrevMap());

  mapsDropdown->onValueChanged.Add(this, &LocationsListsDebug::OnMapClicked);
  locationsDropdown->onValueChanged.Add(this, &LocationsListsDebug::OnLocationClicked);
  OnMapClicked(mapsDropdown->Value());
}

void LocationsListsDebug::OnMapClicked(int i) {
  const auto part = static_cast<GamePartType>(i);
  // Must be set before the list is rebuilt, since `OnLocationClicked` saves under the current
  // chapter.
  DebugDataContainer::currentGamePartType = part;
  DebugDataContainer::SavePrevMapSelected(i);
  // Keeps out a chapter without a range, such as `ComingSoon`, for which
  // `GetLocationsRangeForPart` would throw.
  if (DebugUtils::LocationsForMap.contains(part)) InitLocationsList(part);
}

void LocationsListsDebug::InitLocationsList(GamePartType gamePartType) {
  currentRange = DebugUtils::GetLocationsRangeForPart(gamePartType);
  std::vector<std::string> locations;
  for (int i = currentRange.i; i <= currentRange.j; ++i) locations.push_back(EnumName(static_cast<LocName>(i)));
  locationsDropdown->SetOptions(std::move(locations));
  locationsDropdown->SetValue(DebugDataContainer::GetPrevLocationSelected(gamePartType));
  OnLocationClicked(locationsDropdown->Value());
}

void LocationsListsDebug::OnLocationClicked(int i) {
  DebugDataContainer::SavePrevLocationSelected(DebugDataContainer::currentGamePartType, i);
  // The index counts from the start of the chapter: index 1 in `Part_2`, whose range starts at 15,
  // is location 16.
  DebugDataContainer::currentLocation = static_cast<LocName>(i + currentRange.i);
}

}  // namespace core
