/*
 * Draws figures from short stroke strings on a 12 by 16 sketch and checks which of them
 * NineRecognizer accepts as a nine. Many cases come in pairs that differ by one step, so together
 * they mark where its limits lie.
 */
#include "story/02_dinner_with_friends/sketch/nine_recognizer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace story::dinner_with_friends {
namespace {

/// Strokes such as "R8 D6" from the top left corner. After a small letter the pen is lifted for that stroke.
Sketch Drawn(const std::string& strokes) {
  Sketch sketch(12, 16);
  Cell pen{0, 0};
  sketch.Light(pen);
  std::istringstream words(strokes);
  char way = 0;
  for (int length = 0; words >> way >> length;) {
    // The letters in "RDLU" stand in the same order as the steps in the array. A letter outside
    // them is not found, and at() then throws instead of drawing something else.
    const Cell step = std::array{kRight, kDown, kLeft, kUp}.at(std::string_view("RDLU").find(std::toupper(way)));
    while (length-- > 0) {
      pen += step;
      // Only capitals leave a mark: "D3 d1 D2" moves six cells down but leaves the fourth dark.
      if (std::isupper(way)) sketch.Light(pen);
    }
  }
  return sketch;
}

TEST(NineRecognizerTest, TellsANineFromWhatIsNearlyOne) {
  // With a loop 9 cells wide the foot needs 5 steps, and 4 are too few. The small figure has 20
  // cells of loop and 5 of tail, so L4 makes 29 and fails while L5 makes 30 and passes. A tail may
  // shift by one column but not by two.
  const struct {
    const char* what;
    const char* strokes;
    bool isNine;
  } cases[]{
      {"the dotted one", "R8 D6 L8 U6 D6 R8 D6 L8", true},
      {"its foot just long enough", "R8 D6 L8 U6 D6 R8 D6 L5", true},
      {"its foot too short", "R8 D6 L8 U6 D6 R8 D6 L4", false},
      {"a small one of 29 cells", "R5 D5 L5 U5 D5 R5 D5 L4", false},
      {"the same with its 30th", "R5 D5 L5 U5 D5 R5 D5 L5", true},
      {"a loop with no tail", "R8 D8 L8 U8", false},
      {"a flat loop", "R8 D3 L8 U3 D3 R8 D9 L8", false},
      {"a hook on the foot", "R8 D6 L8 U6 D6 R8 D6 L7 U1", false},
      {"no middle stroke", "D6 U6 R8 D12 L8", false},
      {"a gap in the tail", "R8 D6 L8 U6 D6 R8 D3 d1 D2 L8", false},
      {"a tail that leans a little", "R8 D6 L8 U6 D6 R8 D2 L1 D4 L7", true},
      {"a tail that leans too far", "R8 D6 L8 U6 D6 R8 D2 L2 D4 L6", false},
      {"a line", "D15", false},
  };
  for (const auto& [what, strokes, isNine] : cases) {
    EXPECT_EQ(NineRecognizer().IsDrawingCorrect(Drawn(strokes)), isNine) << what;
  }
}

}  // namespace
}  // namespace story::dinner_with_friends
