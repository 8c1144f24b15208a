#pragma once

#include <algorithm>
#include <vector>

#include "engine/binding/loader.h"
#include "engine/tween/ease.h"

namespace engine {

/// A value over time. Written as a map from seconds to values, which may also hold an `ease` of its own.
template <class T>
struct Keys {
  struct Key {
    float time;
    T value;
  };

  /// `read` turns a written value into a `T`, or into nothing to leave that key out.
  template <class F>
  static Keys From(const Data& data, F read, Ease ease = Ease::InOutSine) {
    Keys result{.ease = ease};
    Loader plain;
    for (const auto& [key, written] : data.Entries()) {
      if (key.Text() == "ease") {
        Read(plain, written, result.ease);
        continue;
      }
      const float time = key.AsFloat();
      if (time < 0 || (!result.IsEmpty() && time <= result.End()))
        key.Fail("the time " + key.Text() + " is out of order");
      if (std::optional<T> value = read(written)) result.keys.push_back({time, std::move(*value)});
    }
    return result;
  }

  static Keys From(Loader& loader, const Data& data, Ease ease = Ease::InOutSine) {
    const auto read = [&loader](const Data& written) {
      std::optional<T> value;
      Read(loader, written, value);
      return value;
    };
    return From(data, read, ease);
  }

  bool IsEmpty() const { return keys.empty(); }
  float End() const { return keys.empty() ? 0 : keys.back().time; }

  /// The last key at or before that time, for what changes in steps; null before the first.
  const Key* Reached(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? nullptr : &*(next - 1);
  }

  /// Eased from key to key, and level before the first and after the last. There must be a key.
  T At(float time) const {
    const Key* from = Reached(time);
    if (!from) return keys.front().value;
    if (from == &keys.back()) return from->value;
    const Key* to = from + 1;
    return Lerp(from->value, to->value, Evaluate(ease, (time - from->time) / (to->time - from->time)));
  }

  std::vector<Key> keys;
  Ease ease = Ease::InOutSine;
};

}  // namespace engine
