#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A button with two states, which a click changes.
class Toggle : public Button {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` when that is a change.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  Event<bool> onValueChanged;
  /// Shown in one state each.
  Ref<Node> whenOn, whenOff;

 private:
  bool isOn = false;
};

}  // namespace engine
