#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace engine {

/// A list of listeners, raised over a snapshot, in subscription order, skipping dead owners. Raising does not allocate.
/// Listed in a type's table with `Field`, it is also a scene event that scene files can wire.
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> listener) {
    if (!listener) return;
    auto next = Without([](const auto& other) { return !other; });
    next->push_back(std::move(listener));
    listeners = std::move(next);
  }

  /// `work` is a lambda or a member function of the owner.
  template <class Object, class F>
  void Add(const Object& owner, F work) {
    Add(Callback<Args...>(owner, std::move(work)));
  }

  /// Removes every listener of that owner.
  void Remove(Owner owner) {
    listeners = Without([&](const auto& other) { return other.IsOwnedBy(owner); });
  }

  void Clear() { listeners.reset(); }

  bool HasListeners() const {
    return listeners && std::ranges::any_of(*listeners, [](const auto& listener) { return bool(listener); });
  }

  void Invoke(Args... args) const {
    ForEachListener([&](const Callback<Args...>& listener) { listener(args...); });
  }

  /// For a caller that raises the event in its own way.
  template <class Visit>
  void ForEachListener(Visit visit) const {
    const auto snapshot = listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) visit(listener);
  }

 private:
  using List = std::vector<Callback<Args...>>;

  template <class Test>
  std::shared_ptr<List> Without(Test test) const {
    auto rest = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
    std::erase_if(*rest, test);
    return rest;
  }

  std::shared_ptr<const List> listeners;
};

}  // namespace engine
