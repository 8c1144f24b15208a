/*
 * Checks the chapter table, the character skin map and the shuffle against content that the tests
 * partly replace.
 */
#include "core/utils.h"
#include "support/core_stage.h"

namespace test {
namespace {

using ConfigTest = CoreStage;

TEST_F(ConfigTest, TheChaptersCoverTheStoryAndLinksComeFromTheSettings) {
  Settings::Override("links: {rating_android: \"https://rate.test/\"}");
  GameConfig config = GameConfig::Load();
  EXPECT_EQ(config.AndroidRatingURI, "https://rate.test/");
  EXPECT_EQ(config.GetPartTypeByLocation(LocName::Tutorial), GamePartType::Part_1);
  EXPECT_EQ(config.GetPartTypeByLocation(LocName::WhoIsWho), GamePartType::Part_1);
  EXPECT_EQ(config.GetPartTypeByLocation(LocName::Part_2_1), GamePartType::Part_2);
  EXPECT_EQ(config.GetPartTypeByLocation(LocName::ComingSoon), GamePartType::ComingSoon);
  EXPECT_EQ(config.GetAllNonQuestLocations().size(), 17);

  config.partsInfo.back().IsSideQuest = true;
  // Marking the last part as a side quest moves the end of this list back into Part_1, while
  // GetLastLocNameNonQuest still answers Part_2_1; the two are not interchangeable.
  EXPECT_EQ(config.GetAllNonQuestLocations().back(), LocName::WhoIsWho);
  EXPECT_EQ(config.GetLastLocNameNonQuest(), LocName::Part_2_1);

  EXPECT_TRUE(Service<GlobalResourcesStore>().GetMaterialPreset("es"));
  EXPECT_FALSE(Service<GlobalResourcesStore>().GetMaterialPreset("ES"));
}

TEST_F(ConfigTest, TheSkinMapTakesNamesOrNumbersAndItsFirstEntryWins) {
  EXPECT_EQ(SkinService().GetSkinByLocName(LocName::AlarmCall), CharacterSkin::DalvoDefault);

  // A reference into the stage's files, so that assigning to it changes what the next
  // SkinService() reads.
  std::string& map = machine.extraFiles["config/loc_skins_map.json"];
  map = R"([{"_locName": 3, "_skin": 0}, {"_locName": "Robbery", "_skin": "SheriffDefault"}])";
  // The number 3 is Robbery and 0 is DalvoDefault, so the second entry for Robbery loses.
  EXPECT_EQ(SkinService().GetSkinByLocName(LocName::Robbery), CharacterSkin::DalvoDefault);
  EXPECT_EQ(SkinService().GetSkinByLocName(LocName::AlarmCall), CharacterSkin::SheriffDefault);

  map = R"([{"_locName": "Robery", "_skin": 0}])";
  EXPECT_THROW(SkinService(), ContentError);
}

TEST_F(ConfigTest, AShuffleMovesEveryElement) {
  // An ordinary shuffle of five moves all of them in 44 of 120 orders, so fifty rounds would
  // expose it.
  for (int round = 0; round < 50; ++round) {
    std::array list{0, 1, 2, 3, 4};
    Extensions::Shuffle(list);
    for (int i = 0; i < 5; ++i) EXPECT_NE(list.at(i), i);
  }
}

}  // namespace
}  // namespace test
