/*
 * Checks that JSON survives reading and writing, gives fallbacks for values that do not fit, and
 * can be salvaged when cut short.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, WritesWhatItRead) {
  // The big number is 2^53 + 1, which a double would round; keys must also stay in their written
  // order.
  const std::string text = R"({"z":[1,-2.5,true,null,{}],"a":"\"año\"\n","big":9007199254740993})";
  EXPECT_EQ(Json::Parse(text).value().Dump(), text);
  EXPECT_TRUE(Json::Parse(Json("bad \xff byte").Dump()));
}

TEST(Json, AValueThatDoesNotFitGivesTheFallback) {
  // The first two lie one step outside the range of a 32-bit int.
  const Json json = Json::Parse(R"([2147483648, -2147483649, 18446744073709551615, 1.5, "3", true, [4]])").value();
  for (const Json& item : json.Items()) EXPECT_EQ(item.AsInt(7), 7) << item.Dump();
  EXPECT_EQ(Json(1e300).AsFloat(7), 7);
  EXPECT_EQ(json["no"]["such"].AsString("member"), "member");
}

TEST(Json, SalvagesWhatCameBeforeTheFault) {
  using namespace std::string_literals;
  // A number at the very end may have lost digits, so 12 is dropped, while the 3 followed by a
  // comma is complete and kept.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"a":1,"b":[2,3,)", R"({"a":1,"b":[2,3]})"},
      {R"({"a":1,"coins":12)", R"({"a":1})"},
      {"{\"a\":1,\"coins\":12\0\0\0"s, R"({"a":1})"},
      {R"({"a":1,"b":"unfinish)", R"({"a":1})"},
      {R"({"a":1} trailing)", R"({"a":1})"},
      {"", "null"},
      {"\x89\xff\x01", "null"},
  };
  for (const auto& [text, kept] : cases) {
    EXPECT_FALSE(Json::Parse(text)) << text;
    EXPECT_EQ(Json::Salvage(text).Dump(), kept) << text;
  }
}

TEST(Json, DeepNestingCostsOnlyWhatIsNested) {
  const std::string opening(200'000, '['), closing(200'000, ']');
  const Json json = Json::Parse(R"({"deep":)" + opening + closing + R"(,"after":2})").value();
  EXPECT_EQ(json["after"].AsInt(), 2);
  // Levels beyond the limit are dropped, not refused.
  EXPECT_LT(json.Dump().size(), 4 * Json::kMaxDepth);
  EXPECT_FALSE(Json::Parse(opening));
}

}  // namespace
}  // namespace engine
