#pragma once

#include "core/core.h"
#include "engine/text/localized_string.h"

namespace core {

/// A nudge, and its detailed form, which may be empty. Written `{hintMain: key, hintSecond: key}`, or just `key`.
struct HintStep {
  static void Describe(Type<HintStep>& type);

  const LocalizedString& HintMain() const { return hintMain; }
  const LocalizedString& HintSecond() const { return hintSecond; }
  void SetHintMain(LocalizedString text) { hintMain = std::move(text); }
  void SetHintDetailed(LocalizedString text) { hintSecond = std::move(text); }

  LocalizedString hintMain;
  LocalizedString hintSecond;
};

/// The hints for one hidden object or for the clue, in the order of its steps.
struct HintData {
  static void Describe(Type<HintData>& type);

  const std::vector<HintStep>& HintSteps() const { return hintSteps; }

  std::string itemName;
  std::vector<HintStep> hintSteps;
};

}  // namespace core
