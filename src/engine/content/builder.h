#pragma once

#include <memory>
#include <vector>

#include "engine/content/blueprint.h"

namespace engine {

/// Turns one blueprint into objects. Until `Wake` they are inactive, and giving up destroys them.
class Builder {
 public:
  /// Makes the objects and sets their fields.
  Builder(const std::shared_ptr<const Blueprint>& blueprint, Ref<Node> parent);
  ~Builder();

  static Ref<Node> Clone(Node& original, Ref<Node> parent);

  Node& Top() const { return *top; }
  /// Lets the `Installer`s bind their services, and makes the eager ones.
  void Install(Container& services);
  /// Injects the components, and lets the objects become active.
  Ref<Node> Wake();

 private:
  struct Made {
    Component* component;
    const Blueprint* blueprint;
    Data fields;
  };

  Builder() = default;
  Node& MakeObject(const std::shared_ptr<const Blueprint>& blueprint, Ref<Node> parent);
  void MakeComponents(Node& node, const Blueprint& blueprint);
  static void Place(Node& node, const Blueprint& blueprint);

  Ref<Node> top;
  std::vector<Made> made;
};

}  // namespace engine
