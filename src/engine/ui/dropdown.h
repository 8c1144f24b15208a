#pragma once

#include <string>
#include <vector>

#include "engine/content/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"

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
  /// Shown while open. `rows` gets a `row`, a button with a label in it, for each option, and the parent of `rows`
  /// takes their height up to `maxHeight`.
  Ref<Node> list;
  Ref<Rect> rows;
  Template row;
  float maxHeight = 800;

  std::vector<std::string> options;
  int value = 0;
};

}  // namespace engine
