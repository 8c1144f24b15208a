/*
 * Checks how used hints are stored and reloaded, and how progress through the steps of a hint is
 * followed. Used hints live in Prefs as a JSON record per location, with one bit mask per item for
 * plain hints and another for detailed ones. A restart or a new HintsProvider reads them back.
 */
#include "support/core_stage.h"

namespace test {
namespace {

constexpr LocName kShop = LocName::Robbery;
constexpr const char* kShopKey = "loc_hint_state_Robbery";

class HintsTest : public CoreStage {
 protected:
  static HintsProvider& Hints() { return Service<HintsProvider>(); }
};

TEST_F(HintsTest, BoughtHintsSurviveARestart) {
  Hints().HandleUseHint(kShop, 2, 1);
  // Hint 1 of item 2 sets bit 1 in slot 2, which is stored as 2.
  EXPECT_EQ(Prefs::GetString(kShopKey), R"({"locName":3,"itemsHintState":[0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
                                        R"("itemsSecondState":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})");
  EXPECT_TRUE(Prefs::HasKey("loc_hint_state_ComingSoon"));
  EXPECT_FALSE(Hints().IsHintUsed(kShop, 20, 0));
  // Item 20 is past the stored slots and 31 is the top bit of a 32-bit mask: the array must grow
  // and the sign bit survive.
  Hints().HandleDetailedHintUsed(kShop, 20, 31);
  Step();
  Restart();

  EXPECT_TRUE(Hints().IsHintUsed(kShop, 2, 1));
  EXPECT_TRUE(Hints().IsDetailedHintUsed(kShop, 20, 31));
  EXPECT_FALSE(Hints().IsHintUsed(kShop, 2, 0));
  EXPECT_FALSE(Hints().IsDetailedHintUsed(kShop, 2, 1));
  EXPECT_FALSE(Hints().IsHintUsed(LocName::School, 2, 1));
}

TEST_F(HintsTest, ADamagedRecordKeepsWhatCanBeRead) {
  const std::pair<const char*, bool> records[] = {
      {R"({"locName":3,"itemsHintState":[0,1],"itemsSecondState":[]})", true},
      {R"({"locName":3,"itemsHintState":[0,1,0,)", true},
      {R"({"locName":5,"itemsHintState":["x",1,1e99],"itemsSecondState":7})", true},
      {"not json", false},
      {"[]", false},
  };
  for (const auto& [text, isBought] : records) {
    SCOPED_TRACE(text);
    Prefs::SetString(kShopKey, text);
    HintsProvider hints;
    EXPECT_FALSE(hints.IsDetailedHintUsed(kShop, 19, 0));
    hints.HandleUseHint(kShop, 19, 0);

    HintsProvider reloaded;
    // Item 1 counts as bought when the 1 in its slot could be read, even from a record cut short
    // or naming another location.
    EXPECT_EQ(reloaded.IsHintUsed(kShop, 1, 0), isBought);
    EXPECT_TRUE(reloaded.IsHintUsed(kShop, 19, 0));
  }
}

TEST_F(HintsTest, TheCurrentStepIsTheFirstNotDone) {
  const std::vector<HintData> items{{"key", std::vector<HintStep>(3)}};
  Hints().InitializeLocationState(kShop, 1, items);
  // Step 1 is done last: with 2 and 0 already done, the index goes from 1 straight to 3, which is
  // past the end.
  for (const auto& [done, current] : {std::pair{2, 0}, {0, 1}, {1, 3}}) {
    Hints().CompleteStep(kShop, 0, done);
    EXPECT_EQ(Hints().GetCurrentStepIndex(kShop, 0), current);
  }
  EXPECT_TRUE(Hints().IsLastHint(0, 2));
  EXPECT_EQ(Hints().GetHintStep(kShop, 0, 2).step, &Hints().GetHintData(0).hintSteps.back());
  EXPECT_EQ(Hints().GetHintStep(kShop, 0, 3).error,
            "Index 3 out of range for HintData, Loc: Robbery, Item: 0, hints.Count: 3");

  // Starting the location again clears the steps done.
  Hints().InitializeLocationState(kShop, 1, items);
  EXPECT_EQ(Hints().GetCurrentStepIndex(kShop, 0), 0);
}

}  // namespace
}  // namespace test
