#pragma once

#include <memory>
#include <string>

#include "engine/ports/http.h"
#include "engine/time/waits.h"

namespace engine {

/// A web request to wait for. It is never over in the frame that sent it, and it is cancelled with its routine.
///
///     const std::string error = co_await HttpGet(url);
class HttpGet : public NextFrame {
 public:
  static constexpr double kDefaultTimeout = 10;

  explicit HttpGet(const std::string& url, double timeoutSeconds = kDefaultTimeout);

  bool IsOver() const override { return NextFrame::IsOver() && transfer->Poll(); }
  /// Empty when the site answered with success; otherwise what went wrong.
  std::string await_resume() const;

 private:
  std::unique_ptr<HttpTransfer> transfer;
};

}  // namespace engine
