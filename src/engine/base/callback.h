#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/base/object.h"

namespace engine {

/// A function that cannot outlive what it captures. It is made from an owner and a lambda or a member function:
///
///     ShowMonolog(text, {this, [this] { Open(); }});
///     ShowMonolog(text, {this, &Chest::Open});
///
/// Calling one that is empty, or whose owner is destroyed, does nothing. An exception ends the call and is logged.
/// A member function that returns a `Routine` is started on its owner.
template <class Result, class... Args>
class BasicCallback {
 public:
  BasicCallback() = default;
  BasicCallback(std::nullptr_t) {}

  /// A lambda that captures nothing needs no owner.
  template <class F>
    requires std::is_empty_v<F> && std::is_invocable_r_v<Result, F, Args...>
  BasicCallback(F function) : function(std::make_shared<Function>(function)) {}

  template <class F>
    requires(!std::is_member_function_pointer_v<F>) && std::is_invocable_r_v<Result, F, Args...>
  BasicCallback(Owner owner, F work) : owner(owner.object.GetLife()) {
    static_assert(!std::is_same_v<std::invoke_result_t<F, Args...>, Routine>, "Start the routine with StartRoutine");
    if (this->owner.IsSet()) function = std::make_shared<Function>(std::move(work));
  }

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  BasicCallback(T* object, Method method)
      : BasicCallback(Owner(object), [object, method](Args... args) -> Result {
          if constexpr (std::is_same_v<std::invoke_result_t<Method, T*, Args...>, Routine>) {
            object->StartRoutine((object->*method)(args...));
          } else {
            return static_cast<Result>((object->*method)(args...));
          }
        }) {}

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  BasicCallback(const Ref<T>& object, Method method) : BasicCallback(&*object, method) {}

  /// For captures that keep themselves alive, such as a `shared_ptr`.
  template <class F>
  static BasicCallback Unowned(F work) {
    BasicCallback callback;
    callback.function = std::make_shared<Function>(std::move(work));
    return callback;
  }

  explicit operator bool() const { return function && (!owner.IsSet() || owner.IsAlive()); }
  bool IsOwnedBy(Owner other) const { return owner == other.object.GetLife(); }

  Result operator()(Args... args) const {
    try {
      return CallUnguarded(args...);
    } catch (const std::exception& error) {
      Log::Write(LogLevel::Error, error.what());
      return Result();
    }
  }

  /// Leaves an exception to the caller.
  Result CallUnguarded(Args... args) const {
    if (!*this) return Result();
    const auto held = function;  // The call may overwrite or free this callback.
    return (*held)(args...);
  }

 private:
  using Function = std::function<Result(Args...)>;

  Life owner;
  std::shared_ptr<const Function> function;
};

template <class... Args>
using Callback = BasicCallback<void, Args...>;
using Action = Callback<>;
/// Answers false when it is empty or its owner is destroyed.
using Predicate = BasicCallback<bool>;

}  // namespace engine
