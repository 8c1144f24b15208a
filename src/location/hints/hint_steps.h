#pragma once

#include "location/location_base.h"

namespace location {

/// Reports that the player has done what one step of a hint points at.
class HintStepTracker : public Behaviour {
 public:
  static void Describe(Type<HintStepTracker>& type);

  void CompleteStep() { OnStepCompleted.Invoke(); }

  Event<> OnStepCompleted;
};

/// As a field: an object that has one, or the step as an event would complete it, `key.Step(2)`.
void Read(Loader& loader, const Data& data, Ref<HintStepTracker>& value);

/// The steps of one hidden object or of the clue. The location gives it one for each step of its hints.
class HintsTracker : public Behaviour {
 public:
  static void Describe(Type<HintsTracker>& type);

  const std::vector<Ref<HintStepTracker>>& HintStepTrackers() const { return hintStepTrackers; }
  void AddHintTracker(Ref<HintStepTracker> tracker) { hintStepTrackers.push_back(tracker); }

  /// Completes a step, counted from 1.
  void Step(int number) { hintStepTrackers.at(number - 1)->CompleteStep(); }
  /// Adds trackers up to that count, and rejects a scene that speaks of a later step.
  void FitToHints(size_t stepCount);

  /// The argument of `Step` in a scene file.
  struct StepNumber {
    int value = 1;
  };

 private:
  friend void Read(Loader& loader, const Data& data, StepNumber& number);

  std::vector<Ref<HintStepTracker>> hintStepTrackers;
  /// The numbers that scene files call `Step` with, until they can be checked.
  std::vector<Data> stepsNamed;
};

/// Completes several steps at once.
class HintStepsContainer : public Behaviour {
 public:
  static void Describe(Type<HintStepsContainer>& type);

  void CompleteSteps();

  std::vector<Ref<HintStepTracker>> stepTrackers;
};

}  // namespace location
