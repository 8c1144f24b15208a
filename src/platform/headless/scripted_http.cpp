/*
 * Answers requests from a table instead of a network. Get settles the result and its due time at
 * once, and the transfer withholds the result from Poll until the clock gets there.
 */
#include "platform/headless/scripted_http.h"

#include "engine/time/time.h"

namespace platform {
namespace {

using namespace engine;

class ScriptedTransfer : public HttpTransfer {
 public:
  ScriptedTransfer(HttpResult result, double seconds) : result(std::move(result)), end(Time::RealNow() + seconds) {}

  std::optional<HttpResult> Poll() override { return Time::RealNow() >= end ? std::optional(result) : std::nullopt; }

 private:
  HttpResult result;
  double end;
};

}  // namespace

std::unique_ptr<HttpTransfer> ScriptedHttp::Get(const std::string& url, double timeoutSeconds) {
  requested.push_back(url);
  const Answer answer = answers.contains(url) ? answers.at(url) : otherwise;
  HttpResult result{answer.status, answer.status == 0 ? "Could not connect" : ""};
  // An answer that takes 30 seconds under a limit of 10 becomes status 0 after 10 seconds; one
  // that takes exactly 10 still arrives.
  if (answer.seconds > timeoutSeconds) result = {0, "Timed out"};
  return std::make_unique<ScriptedTransfer>(result, std::min(answer.seconds, timeoutSeconds));
}

}  // namespace platform
