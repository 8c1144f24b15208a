#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/data.h"
#include "engine/draw/renderer.h"

namespace engine {

/// One object of a scene file, with its templates, parameters and drawing worked in.
struct Blueprint {
  struct Part {
    std::string key;  ///< The type's name, and a number after it for a second one.
    const TypeInfo* type;
    Data fields;
    bool enabled = true;
  };

  const std::vector<std::shared_ptr<Blueprint>>& Children() const { return children; }

  std::string name;
  /// Where it was last described, for messages.
  Data place;
  std::vector<Part> components;
  std::vector<std::shared_ptr<Blueprint>> children;

  /// The nearest drawing, and the group of a drawing that this object stands for.
  std::shared_ptr<const Drawing> art;
  const Drawing::Part* group = nullptr;
  /// In px from the parent; `at` takes its place.
  Vec2 drawnAt{0};
  Sprite sprite;

  std::optional<Vec2> at;
  std::optional<Vec2> size;
  float z = 0;
  float angle = 0;
  Vec3 scale{1};
  bool active = true;
  std::string tag;
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  /// The lower-case keys, until they are read into the members above.
  Data settings;
  /// On the top object: what the components will ask for, kept loaded.
  Preloads preloads;
};

/// Throws a `ContentError`. Safe on any thread.
std::shared_ptr<Blueprint> Expand(const std::string& name, const Data& description);

}  // namespace engine
