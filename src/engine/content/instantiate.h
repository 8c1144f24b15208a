#pragma once

#include <memory>
#include <string>

#include "engine/binding/loader.h"

namespace engine {

/// An object as a scene file describes it, with its templates and drawing worked in. Cheap to copy. As a field it is
/// written as the name of a top-level object.
class Template {
 public:
  Template() = default;
  /// Throws a `ContentError` for an unknown name or a broken description. Safe on any thread.
  static Template Named(std::string_view name);
  static Template From(const std::string& name, const Data& description);

  explicit operator bool() const { return blueprint != nullptr; }

  std::shared_ptr<const Blueprint> blueprint;
};
void Read(Loader&, const Data& data, Template& value);

/// Builds the objects, sets their fields, injects them, and only then lets them become active. Their local pose is the
/// one written. A mistake throws a `ContentError` and leaves nothing behind.
Ref<Node> Instantiate(const Template& source, Ref<Node> parent = {});

/// The same, but the top object stays inactive whatever its description says.
Ref<Node> InstantiateInactive(const Template& source, Ref<Node> parent = {});

/// Another object from the description that `original` came from, with the original's present local pose and switch.
/// References that lead out of it find what the original's found.
Ref<Node> Clone(Ref<Node> original, Ref<Node> parent);

}  // namespace engine
