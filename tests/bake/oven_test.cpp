/*
 * Runs the oven on small folders to check which jobs are made, which come from the cache, which
 * outputs are removed and which mistakes are reported. BakeInto does one run and returns how many
 * jobs were made, leaving the messages in problems. Targets of one test share a cache folder, so
 * the order of the runs matters.
 */
#include "bake/oven.h"

#include <gtest/gtest.h>

#include <atomic>

#include "bake/copies.h"
#include "bake/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

class OvenTest : public testing::Test {
 public:
  /// The number of jobs that had to be made.
  int BakeInto(std::string_view target) {
    static constexpr Planner kPlanners[] = {PlanData};
    // Atomic, so that the count holds if jobs are made on several threads.
    std::atomic<int> made = 0;
    problems = Bake({.roots = {folder / "in"},
                     .target = folder / target,
                     .cache = folder / "cache",
                     .planners = kPlanners,
                     .onMaking = [&](const Job&, size_t, size_t) { ++made; }});
    return made;
  }

  ScratchFolder folder;
  std::vector<std::string> problems;
};

TEST_F(OvenTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  WriteFile(folder / "in/a/one.scene.yaml", "Door: {}\nKey: {}");
  WriteFile(folder / "in/two.texts.yaml", "hello: {en: Hi}");
  WriteFile(folder / "in/three.json", "{}");
  EXPECT_EQ(BakeInto("out"), 3);
  EXPECT_EQ(BakeInto("out"), 0);

  WriteFile(folder / "in/a/one.scene.yaml", "Door: {}");
  fs::remove(folder / "in/three.json");
  EXPECT_EQ(BakeInto("out"), 1);
  EXPECT_FALSE(exists(folder / "out/three.json"));
  EXPECT_EQ(ReadFile(folder / "out/index.txt"), "Object Door a/one.scene.yaml\nText hello two.texts.yaml\n");

  fs::remove(folder / "out/two.texts.yaml");
  // A lost output comes back from the cache, so no job is made.
  EXPECT_EQ(BakeInto("out"), 0);
  EXPECT_EQ(ReadFile(folder / "out/two.texts.yaml"), "hello: {en: Hi}");
}

TEST_F(OvenTest, FoldersShareTheCacheUnlessItIsDamaged) {
  WriteFile(folder / "in/a.json", "[1, 2, 3]");
  BakeInto("first");
  EXPECT_EQ(BakeInto("second"), 0);
  // The source stays the same while the entries lose two bytes, so the damage must be noticed from
  // the cache itself.
  for (const auto& entry : fs::directory_iterator(folder / "cache")) fs::resize_file(entry, entry.file_size() - 2);
  EXPECT_EQ(BakeInto("third"), 1);
  EXPECT_EQ(ReadFile(folder / "third/a.json"), "[1, 2, 3]");
}

TEST_F(OvenTest, ABrokenFileIsReportedUntilMendedAndStopsNoOther) {
  WriteFile(folder / "in/bad.scene.yaml", "Door: {}\nDoor: {}");
  WriteFile(folder / "in/good.json", "{}");
  // The second run checks that a failed job is reported again, not remembered as done.
  for (int time = 0; time < 2; ++time) {
    BakeInto("out");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("bad.scene.yaml:2: ")) << problems[0];
  }
  EXPECT_TRUE(exists(folder / "out/good.json"));
}

}  // namespace
}  // namespace bake
