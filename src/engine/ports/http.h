#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpResult {
  /// 0 when no answer came.
  int status = 0;
  /// Why no answer came.
  std::string error;
};

/// A request under way. Destroying it cancels it, without waiting for the network.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;
  /// Nothing until it is over. Does not block.
  virtual std::optional<HttpResult> Poll() = 0;
};

class Http {
 public:
  virtual ~Http() = default;
  /// Only http and https addresses are fetched. Redirects are followed; the body is not kept.
  virtual std::unique_ptr<HttpTransfer> Get(const std::string& url, double timeoutSeconds) = 0;
};

}  // namespace engine
