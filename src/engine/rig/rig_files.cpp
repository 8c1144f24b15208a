/*
 * Loads a rig file and follows `extends` until a file has none, which gives `chain` from nearest
 * to farthest. `Find` lets the nearest file win, and `Section` merges a map over the whole chain.
 * The bone lookups go by the file that a name was written in to decide whether an unknown one is
 * an error or is left out.
 */
#include "engine/rig/rig_files.h"

#include <fmt/format.h>

#include "engine/content/content.h"

namespace engine {

RigFiles::RigFiles(const std::string& path) : path(path), chain{Content::ReadYaml(path)} {
  for (;;) {
    chain.back().AllowOnly({"extends", "art", "origin", "mix", "bones", "slots", "skins", "animations"});
    const Data* base = chain.back().Find("extends");
    if (!base) return;
    const std::string& basePath = Content::Named(ContentKind::Rig, *base).path;
    // Without this check, files that extend each other in a circle would be read for ever.
    if (std::ranges::count(chain, basePath, &Data::File))
      base->Fail(fmt::format("\"{}\" extends itself", base->Text()));
    chain.push_back(Content::ReadYaml(basePath));
  }
}

const Data* RigFiles::Find(std::string_view key) const {
  for (const Data& file : chain) {
    if (const Data* found = file.Find(key)) return found;
  }
  return nullptr;
}

std::vector<Data::Entry> RigFiles::Section(std::string_view key) const {
  std::vector<Data::Entry> entries;
  // Goes from the farthest file to the nearest. A replaced entry moves to the end: a base with "a"
  // and "b" under a file with "a" gives "b", "a".
  for (auto file = chain.rbegin(); file != chain.rend(); ++file) {
    const Data* section = file->Find(key);
    if (!section) continue;
    for (const Data::Entry& entry : section->Entries()) {
      std::erase_if(entries, [&](const Data::Entry& other) { return other.key.Text() == entry.key.Text(); });
      entries.push_back(entry);
    }
  }
  return entries;
}

std::string RigFiles::DrawingPath() const {
  for (const Data& file : chain) {
    if (const Data* art = file.Find("art")) {
      // Without the ending, `rfind` gives `npos` and `substr` keeps the whole name.
      const std::string name = art->Text().substr(0, art->Text().rfind(".svg"));
      return Content::Named(ContentKind::Drawing, Data::Scalar(name, *art)).path;
    }
    const std::string stem = file.File().substr(0, file.File().rfind(".rig.yaml"));
    for (const Content::Entry& drawing : Content::All(ContentKind::Drawing)) {
      if (drawing.path == stem + ".drawing") return drawing.path;
    }
  }
  chain.front().Fail("this rig has no drawing of its name beside it");
}

std::optional<int> RigFiles::Bone(const Figure& figure, const Data& name) const {
  const int bone = figure.FindBone(name.Text());
  if (bone != Figure::kNone) return bone;
  if (!IsInherited(name)) name.Fail(fmt::format("the drawing has no group \"{}\"", name.Text()));
  return std::nullopt;
}

std::optional<int> RigFiles::BoneOrNone(const Figure& figure, const Data& name) const {
  // "none" is tested first, so a bone of that name cannot be reached this way.
  return name.Text() == "none" ? Figure::kNone : Bone(figure, name);
}

}  // namespace engine
