#pragma once

#include "engine/ports/http.h"

namespace platform {

/// The real web. Each request has a thread of its own, so that a slow site holds up no other work.
class CurlHttp : public engine::Http {
 public:
  std::unique_ptr<engine::HttpTransfer> Get(const std::string& url, double timeoutSeconds) override;
};

}  // namespace platform
