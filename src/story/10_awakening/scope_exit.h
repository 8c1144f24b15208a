#pragma once

#include <utility>

namespace story::awakening {

/// Runs its function when it goes out of scope, also when the routine that holds it is stopped halfway.
template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f(std::move(f)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { f(); }

 private:
  F f;
};

}  // namespace story::awakening
