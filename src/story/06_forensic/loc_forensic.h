#pragma once

#include "location/location.h"

namespace story::forensic {

using namespace location;

/// The police laboratory, where the Sheriff has the powder and the prints from the school looked at.
class LocForensic : public Location {
 public:
  static void Describe(Type<LocForensic>& type);

  core::LocName LocName() const override { return core::LocName::Forensic; }
  void Init() override;

  /// The safe's paid skip: its keys light up one by one in the order of the code, and then the scene opens it.
  Routine SkipSafeClick();

  /// One light over each key of the safe, in the order of the code.
  std::vector<Ref<Node>> btnsClickLights;
  /// Seconds of each pause and each light of the skip.
  float clickSafeDelay = 0.25f;
  Event<> OnSafeSkipped;
};

}  // namespace story::forensic
