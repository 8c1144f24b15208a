/*
 * Loads setting overrides at start and by direct call, and reads single values back by dotted
 * path. What a file leaves out must keep its default, and a file with a mistake must change
 * nothing.
 */
#include "engine/data/settings.h"

#include "support/stage.h"

namespace test {
namespace {

using SettingsTest = Stage;

TEST_F(SettingsTest, AFileOverridesOnlyWhatItNames) {
  machine.settings = "probe_urls: [\"http://127.0.0.1:1/\"]\nstore: {delay: 3}";
  Restart();
  EXPECT_EQ(Settings::Read<std::vector<std::string>>("probe_urls"), std::vector<std::string>{"http://127.0.0.1:1/"});
  EXPECT_EQ(Settings::Read<float>("store.delay"), 3);
  EXPECT_TRUE(Settings::Read<bool>("store.available"));
}

TEST_F(SettingsTest, AMistakeIsReportedAtItsLineAndChangesNothing) {
  for (const char* mistake : {"  dellay: 1", "  available: maybe", "  delay: soon", "  delay: ~", "  purchase: [Ask]",
                              "stoer: {}", "links: nowhere", "probe_urls: [{a: b}]"}) {
    try {
      Settings::Override(std::string("store:\n  restores: false\n") + mistake, "mine.yaml");
      ADD_FAILURE() << mistake;
    } catch (const ContentError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with("mine.yaml:3: ")) << error.what();
    }
  }
  EXPECT_TRUE(Settings::Read<bool>("store.restores"));
}

}  // namespace
}  // namespace test
