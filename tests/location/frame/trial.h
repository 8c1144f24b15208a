#pragma once

#include "engine/text/label.h"
#include "location/talk/walkie_talkie.h"
#include "support/location_stage.h"

namespace test {

class LocTrial : public Location {
 public:
  static void Describe(Type<LocTrial>& type) { type.Base<Location>(); }
  core::LocName LocName() const override { return LocName::School; }
};

/// Ends in a call.
class ItemClue_Trial : public ItemClue {
 public:
  static void Describe(Type<ItemClue_Trial>& type) {
    type.Base<ItemClue>().Required("call", &ItemClue_Trial::call).Required("lines", &ItemClue_Trial::lines);
  }

  /// Whether it was activated on its side, and on its screen.
  std::optional<std::pair<bool, bool>> handled;

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float) override {
    handled = {isStartedInClueSubloc, isStartedInClueScreen};
    co_await call->ShowForSheriff(true, {}, LocationTextExtensions::ConvertToNarrative(lines));
    CompleteClue(true);
  }

  Ref<WalkieTalkieLocService> call;
  std::vector<LocationText> lines;
};

using Texts = std::vector<std::string>;

/// Plays tests/content/locations/trial.
class Trial : public LocationStage {
 public:
  /// The trial with some of its objects changed, given as the entries of `children`.
  static std::string Variant(const std::string& children) {
    return "variant:\n  use: trial\n  active: false\n  children: {" + children + "}\n";
  }

  /// The line that is open, once it has been typed out.
  std::string Line() {
    Wait(1.2);
    for (const auto& label : World::FindAll<Label>()) {
      const bool isSpeech = label->node->name == "message";
      if (isSpeech && label->IsRunning()) return label->VisibleText();
    }
    return "(silence)";
  }
  /// Taps until nobody speaks, and returns what was said.
  Texts Listen() {
    Texts lines;
    for (Step(3); IsTalking() && lines.size() < 20; Wait(0.3)) {
      lines.push_back(Line());
      Tap(Vec2(0, 1));
    }
    return lines;
  }
  static bool IsShown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }

  const Texts kAllObjects{"boot", "cup", "hat", "ring", "medal"};
};

}  // namespace test
