#pragma once

#include <map>
#include <vector>

#include "engine/ports/http.h"

namespace platform {

/// A web that answers as it is told to, by the game's clock.
class ScriptedHttp : public engine::Http {
 public:
  struct Answer {
    /// 0 for a site that cannot be reached.
    int status = 200;
    double seconds = 0;
  };

  std::unique_ptr<engine::HttpTransfer> Get(const std::string& url, double timeoutSeconds) override;

  std::map<std::string, Answer> answers;
  /// For every other address. `{.status = 0}` takes the machine offline.
  Answer otherwise;
  std::vector<std::string> requested;
};

}  // namespace platform
