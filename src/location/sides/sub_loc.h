#pragma once

#include "core/narrative/narrative_provider.h"
#include "location/screens/screens_controller.h"
#include "location/sides/subloc_type.h"

namespace location {

class Backpack;
class Location;

/// One character's side of a location, with its screens and its backpack.
class SubLoc : public Behaviour {
 public:
  static void Describe(Type<SubLoc>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  void Initialize(Ref<Location> owner);
  void Show();
  void Hide() { node->SetActive(false); }

  location::SublocType SublocType() const { return sublocType; }
  core::CharacterSkin CharacterSkin() const;
  Ref<location::ScreensController> ScreensController() const { return screensController; }

  /// Finds the screens and the backpack that the scene does not name. It may run more than once.
  void FindParts();

  location::SublocType sublocType = SublocType::Dalvo;
  /// Unless given, that of the side's own character.
  std::optional<core::CharacterSkin> charSkin;
  /// A side may do without.
  Ref<Backpack> backpack;
  Ref<location::ScreensController> screensController;

  Event<Ref<SubLoc>> OnFirstShow;

 private:
  Ref<Location> _location;
  Ref<NarrativeProvider> _narrativeProvider;
  bool _hasBeenShown = false;
};

}  // namespace location
