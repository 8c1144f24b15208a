/*
 * Checks which parent indices a drawing file may give to its parts.
 */
#include "engine/draw/drawing.h"

#include "support/stage.h"

namespace test {
namespace {

using DrawingTest = Stage;

TEST_F(DrawingTest, APartMayHangOnlyFromAnEarlierOne) {
  const struct {
    std::string parent;
    bool isSound;
  } cases[] = {{"-1", true}, {"0", true}, {"-2", false}, {"1", false}, {"7", false}};
  for (const auto& [parent, isSound] : cases) {
    // Parts count from 0, so b is part 1: it may name 0 or, as a does, -1, but neither itself nor
    // 7.
    machine.extraFiles["b.drawing"] = "view 0 0 10 10\npart a -1 1 0 0 0 0 1 1\npart b " + parent + " 1 0 0 0 0 1 1\n";
    if (isSound) {
      EXPECT_EQ(Drawing("b.drawing").Find("b")->parent, std::stoi(parent));
    } else {
      EXPECT_THROW(Drawing("b.drawing"), ContentError) << parent;
    }
  }
}

}  // namespace
}  // namespace test
