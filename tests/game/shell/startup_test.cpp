#include "game/social/cloud_save.h"
#include "game/social/facebook_test.h"
#include "support/game_stage.h"

namespace test {
namespace {

using StartupTest = GameStage;

TEST_F(StartupTest, AFirstStartAsksForConsentAndOffersTheIntroOnce) {
  Launch();
  Touch("consent_agree");
  Wait(5);
  EXPECT_FALSE(WasLogged("INIT__ 4444")) << "the start went on before the terms were accepted";
  Touch("accept_terms");
  ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() != "StartScene"; }));
  EXPECT_TRUE(WasLogged("ADS__ START"));

  // Killed during the intro.
  DataLocalSaver::SaveTutorialCompleted();
  Launch();
  ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "StartScene"; }));
  ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() != "StartScene"; }));
  EXPECT_EQ(Scenes::CurrentName(), "MainScene");
  Wait(1);
}

}  // namespace
}  // namespace test
