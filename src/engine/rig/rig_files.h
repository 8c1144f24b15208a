#pragma once

#include "engine/binding/type.h"
#include "engine/rig/figure.h"

namespace engine {

/// A rig file and those that it extends.
class RigFiles {
 public:
  explicit RigFiles(const std::string& path);

  /// What the nearest file that has this key says.
  const Data* Find(std::string_view key) const;
  /// The entries of a map that all the files add to; a nearer file's replace those of the same name.
  std::vector<Data::Entry> Section(std::string_view key) const;
  /// The drawing of the nearest file that has one beside it, or names one with `art`.
  std::string DrawingPath() const;

  bool IsInherited(const Data& data) const { return data.File() != path; }
  /// A bone that is not drawn is a mistake in the rig's own file, and is left out when it was inherited.
  std::optional<int> Bone(const Figure& figure, const Data& name) const;
  std::optional<int> BoneOrNone(const Figure& figure, const Data& name) const;

  const std::string path;
  /// Its own first.
  std::vector<Data> chain;
};

Figure::ByName<Figure::Animation> ReadAnimations(const Figure& figure, const RigFiles& files);

}  // namespace engine
