#pragma once

#include "engine/base/error.h"

namespace engine {

/// A part of the engine of which one exists while an `Engine` does. Its static functions reach it through `Get`.
template <class T>
class Module {
 public:
  static T& Get() {
    if (!current) throw Error("The engine is not running");
    return *static_cast<T*>(current);
  }
  static bool Exists() { return current != nullptr; }

  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

 protected:
  Module() {
    Require(!current, "Only one engine can run at a time");
    current = this;
  }
  ~Module() { current = nullptr; }

 private:
  static inline Module* current = nullptr;
};

}  // namespace engine
