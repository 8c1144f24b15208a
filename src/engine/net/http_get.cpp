/*
 * Sends the request on construction; once it is over, an error is passed on first, and otherwise
 * only statuses 200 to 299 count as success.
 */
#include "engine/net/http_get.h"

#include "engine/app/engine.h"

namespace engine {

HttpGet::HttpGet(const std::string& url, double timeoutSeconds)
    : transfer(Engine::GetPlatform().http->Get(url, timeoutSeconds)) {}

std::string HttpGet::await_resume() const {
  const HttpResult result = transfer->Poll().value();
  if (!result.error.empty()) return result.error;
  return result.status / 100 == 2 ? "" : fmt::format("HTTP status {}", result.status);
}

}  // namespace engine
