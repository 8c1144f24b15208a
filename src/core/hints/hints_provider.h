#pragma once

#include "core/config/names.h"
#include "core/hints/hint_data.h"

namespace core {

/// Which hints have been bought, for good, and which steps are done in the location being played. Its items are the
/// location's hidden objects in the order of the list, then the clue.
class HintsProvider {
 public:
  static constexpr std::string_view PREF_KEY = "loc_hint_state_";
  static constexpr size_t MAX_ITEMS_COUNT = 20;

  /// What was bought in one location: a number for each item, with a bit for each step.
  struct LocHintState {
    /// Keeps what can be read of a damaged text; the rest is unbought.
    static LocHintState FromJson(LocName locName, std::string_view text);
    std::string ToJson() const;

    LocName locName;
    std::vector<int> itemsHintState = std::vector<int>(MAX_ITEMS_COUNT);
    std::vector<int> itemsSecondState = std::vector<int>(MAX_ITEMS_COUNT);
  };

  struct HintsCompleteState {
    LocName locName;
    std::vector<int> completeState;
  };

  /// A step, or why there is none.
  struct FoundStep {
    const HintStep* step;
    std::string error;
  };

  HintsProvider();

  // ---- The location being played. These do not look at `locName`.

  void InitializeLocationState(LocName locName, int itemsCount, std::vector<HintData> currentLocHintsData);
  void ResetLocationState();
  void CompleteStep(LocName locName, int itemIndex, int hintStepIndex);
  bool IsStepCompleted(LocName locName, int itemIndex, int stepIndex) const;
  int GetCurrentHintStateForItem(LocName locName, int itemIndex) const;
  /// The first step that is not done; the number of steps when all are.
  int GetCurrentStepIndex(LocName locName, int itemIndex) const;
  bool IsLastHint(int itemIndex, int stepIndex) const;
  const HintData& GetHintData(int itemIndex) const;

  // ---- What was bought

  void HandleUseHint(LocName locName, int itemIndex, int stepIndex);
  void HandleDetailedHintUsed(LocName locName, int itemIndex, int stepIndex);
  bool IsHintUsed(LocName locName, int itemIndex, int stepIndex, std::string_view callSource = {});
  bool IsDetailedHintUsed(LocName locName, int itemIndex, int stepIndex);

  FoundStep GetHintStep(LocName locName, int itemIndex, int stepIndex) const;
  void PrintLocState(LocName locName);

 private:
  void InitializeHintState(LocName locName);
  void LoadState(LocName locName);
  void SaveState(const LocHintState& state);
  LocHintState& FindState(LocName locName);
  /// The record, grown to reach that item.
  LocHintState& EnsureIndex(LocName locName, int itemIndex);
  int StepCount(int itemIndex) const;

  std::map<LocName, LocHintState> locHintsState;
  HintsCompleteState _completedHintState{};
  LocName _curLocName = LocName::Tutorial;
  std::vector<HintData> _currentLocHintsData;
  std::string prevState;
};

}  // namespace core
