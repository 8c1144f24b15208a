#pragma once

#include "core/debug/debug_data.h"
#include "engine/ui/dropdown.h"

namespace core {

/// Two lists in which a tester picks a chapter and a location to jump to.
class LocationsListsDebug : public Behaviour {
 public:
  static void Describe(Type<LocationsListsDebug>& type);

  void OnFirstFrame() override;

 private:
  void OnMapClicked(int i);
  void InitLocationsList(GamePartType gamePartType);
  void OnLocationClicked(int i);

  Ref<Dropdown> mapsDropdown;
  Ref<Dropdown> locationsDropdown;
  Pair currentRange;
};

}  // namespace core
