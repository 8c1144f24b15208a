#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A broken set-up or a misuse. It ends the one callback or routine that it is thrown in, and is logged.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A mistake in a content or settings file. The message starts with "file:line: ".
class ContentError : public Error {
 public:
  using Error::Error;
};

inline void Require(bool condition, std::string_view problem) {
  if (!condition) throw Error(std::string(problem));
}

}  // namespace engine
