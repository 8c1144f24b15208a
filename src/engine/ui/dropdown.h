#pragma once

#include <string>
#include <vector>

#include "engine/content/instantiate.h"
#include "engine/ui/button.h"

namespace engine {

class Label;

/// A button that shows one of several options, and opens a list of them all.
class Dropdown : public Button {
 public:
  static void Describe(Type<Dropdown>& type);

  const std::vector<std::string>& Options() const { return options; }
  /// Chooses the first, without an event.
  void SetOptions(std::vector<std::string> newOptions);

  int Value() const { return value; }
  /// Clamps, and raises `onValueChanged` when that is a change.
  void SetValue(int index);

  void Open();
  void Close();

  Event<int> onValueChanged;

 private:
  void OnDisabled() override;
  void ShowCaption();

  Ref<Label> caption;
  /// Shown while open. Its `rows` get a `row`, a button with a label in it, for each option.
  Ref<Node> list;
  Ref<Node> rows;
  Template row;

  std::vector<std::string> options;
  int value = 0;
};

}  // namespace engine
