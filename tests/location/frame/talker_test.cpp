/*
 * Touches a talker repeatedly and collects what its bubble says, checking that the rig hums during
 * a line and leans again after it. Finding the cup between two rounds changes which lines are due,
 * while the turn carries on from where the first round left it.
 */
#include "trial.h"

namespace test {
namespace {

using TalkerTest = Trial;

TEST_F(TalkerTest, SaysTheLinesThatAreDueInTurnAndGoesBackToIdling) {
  Play(Load(Variant(R"(hall: {children: {
    crane: {Rig: {rig: crane, play: lean}},
    bubble: {use: speech_cloud, size: [7, 3]},
    driver: {use: talker, at: [0, 8], size: 2, rig: crane, talk: hum, cloud: bubble,
             lines: [trialRemark, {say: trialRope, until: cup}, {say: trialYard, after: cup, play: lift}]}}})")));
  const auto rig = Find<Rig>("crane");
  const auto ask = [&](int times) {
    Texts said;
    while (std::ssize(said) < times) {
      Touch("driver");
      Wait(1.2);
      EXPECT_EQ(rig->AnimationName(), "hum");
      for (const auto& label : Find("bubble")->GetAllInChildren<Label>()) {
        if (label->IsRunning()) said.push_back(label->VisibleText());
      }
      SkipTalk();
      EXPECT_EQ(rig->AnimationName(), "lean");
      // The loop counts collected lines, so a bubble that stays empty would otherwise keep it
      // running for good.
      if (HasFailure() || said.empty()) break;
    }
    return said;
  };
  EXPECT_EQ(ask(3), (Texts{"A vase.", "Rope", "A vase."}));
  Touch("cup");
  Wait(3);
  // The rope's line has lapsed with the cup found, so the yard's line follows the remark and the
  // turn then wraps round.
  EXPECT_EQ(ask(2), (Texts{"A yard.", "A vase."}));
}

}  // namespace
}  // namespace test
