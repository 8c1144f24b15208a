/*
 * Plans the bake's plain copies: data files as they are, and the installed fonts that the font
 * list names. Both planners walk the sources and add one job for each file to copy. Data jobs also
 * carry index entries, taken from the file's top-level keys or, for a rig, from the source's name.
 */
#include "bake/copies.h"

#include <set>

#include "bake/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Data;

constexpr std::string_view kFonts = "config/fonts.yaml";

// The recipe holds path and bytes, so a change of either makes another recipe. The job keeps its
// own copies of both, and can run after the source is gone.
Job Copy(const std::string& path, const std::string& bytes, std::vector<IndexEntry> names = {}) {
  return {.origin = path,
          .recipe = "copy\n" + path + "\n" + bytes,
          .make = [path, bytes] { return std::vector<Output>{{path, bytes}}; },
          .names = std::move(names)};
}

/// The `ContentKind` of a file's top-level keys; empty when they are not names.
std::string KindOfKeys(const std::string& path) {
  if (path.ends_with(".scene.yaml")) return "Object";
  if (path.ends_with(".texts.yaml")) return "Text";
  return path == kFonts ? "Font" : "";
}

std::vector<IndexEntry> NamesIn(const Source& source) {
  const Data data = source.Yaml();
  if (source.path.ends_with(".rig.yaml")) return {{"Rig", source.Name(), source.path}};
  std::vector<IndexEntry> names;
  if (const std::string kind = KindOfKeys(source.path); !kind.empty()) {
    for (const auto& entry : data.Entries()) names.push_back({kind, entry.key.Text(), source.path});
  }
  return names;
}

}  // namespace

void PlanData(Plan& plan) {
  plan.ForEach(".yaml", [&](const Source& source) {
    if (!source.path.ends_with(".sounds.yaml")) plan.Add(Copy(source.path, source.Text(), NamesIn(source)));
  });
  plan.ForEach(".json", [&](const Source& source) { plan.Add(Copy(source.path, source.Text())); });
}

void PlanFonts(Plan& plan) {
  plan.ForEach(kFonts, [&](const Source& source) {
    const Data families = source.Yaml();
    std::set<fs::path> copied;
    for (const auto& family : families.Entries()) {
      for (const auto& [style, name] : family.value.Entries()) {
        // Other keys of a family are not taken for font files.
        if (style.Text() != "regular" && style.Text() != "bold") continue;
        const fs::path file = name.Text();
        if (!is_regular_file(file)) name.Fail("the font " + file.string() + " is not installed");
        // Families may share a file; the set lets it be planned once.
        if (copied.insert(file).second) plan.Add(Copy("fonts" / file.filename(), ReadFile(file)));
      }
    }
  });
}

}  // namespace bake
