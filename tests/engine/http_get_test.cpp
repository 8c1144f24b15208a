/*
 * Checks which error text a request ends with, and that it never ends within the call that starts
 * it.
 */
#include "engine/net/http_get.h"

#include "support/stage.h"

namespace test {
namespace {

class HttpGetTest : public Stage {
 protected:
  Routine Ask(std::string url) {
    const std::string error = co_await HttpGet(url);
    errors[url] = error;
  }

  std::map<std::string, std::string> errors;
};

TEST_F(HttpGetTest, AnswersLaterAndOnlySuccessIsNoError) {
  machine.http.answers = {{"gone", {404}}, {"offline", {0}}, {"slow", {200, 60}}};
  for (const char* url : {"fine", "gone", "offline", "slow"}) StartRoutine(Ask(url));
  EXPECT_TRUE(errors.empty());
  // The slow answer would take 60 s; the request is still open after 9 s and given up by 11.
  Wait(9);
  EXPECT_FALSE(errors.contains("slow"));
  Wait(2);
  EXPECT_EQ(errors,
            (decltype(errors){
                {"fine", ""}, {"gone", "HTTP status 404"}, {"offline", "Could not connect"}, {"slow", "Timed out"}}));
}

}  // namespace
}  // namespace test
