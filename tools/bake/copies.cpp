#include "bake/copies.h"

#include <map>

#include "bake/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Data;

const fs::path kSystemFonts = "/usr/share/fonts";

Job Copy(const std::string& path, const std::string& bytes, std::vector<IndexEntry> names = {}) {
  return {.origin = path,
          .recipe = "copy\n" + path + "\n" + bytes,
          .make = [path, bytes] { return std::vector<Output>{{path, bytes}}; },
          .names = std::move(names)};
}

std::vector<IndexEntry> NamesIn(const Source& source) {
  const Data data = source.Yaml();
  if (source.path.ends_with(".rig.yaml")) return {{"Rig", source.Name(), source.path}};
  const bool isScene = source.path.ends_with(".scene.yaml");
  if (!isScene && !source.path.ends_with(".texts.yaml")) return {};
  std::vector<IndexEntry> names;
  for (const auto& [key, value] : data.Entries()) names.push_back({isScene ? "Object" : "Text", key.Text(), source.path});
  return names;
}

void CollectFontNames(const Data& data, std::map<std::string, Data>& names) {
  if (data.IsMap()) {
    for (const auto& entry : data.Entries()) CollectFontNames(entry.value, names);
  } else if (data.IsList()) {
    for (const Data& item : data.Items()) CollectFontNames(item, names);
  } else if (data.IsScalar()) {
    const fs::path extension = fs::path(data.Text()).extension();
    if (extension == ".ttf" || extension == ".otf" || extension == ".ttc") names.emplace(data.Text(), data);
  }
}

fs::path FindFont(const Data& name) {
  if (exists(kSystemFonts)) {
    for (const auto& entry : fs::recursive_directory_iterator(kSystemFonts)) {
      if (entry.path().filename() == name.Text()) return entry.path();
    }
  }
  name.Fail("the font \"" + name.Text() + "\" is not installed under " + kSystemFonts.string());
}

}  // namespace

void PlanData(Plan& plan) {
  plan.ForEach(".yaml", [&](const Source& source) {
    if (!source.path.ends_with(".sounds.yaml")) plan.Add(Copy(source.path, source.Text(), NamesIn(source)));
  });
  plan.ForEach(".json", [&](const Source& source) { plan.Add(Copy(source.path, source.Text())); });
}

void PlanFonts(Plan& plan) {
  plan.ForEach("config/fonts.yaml", [&](const Source& source) {
    std::map<std::string, Data> names;
    CollectFontNames(source.Yaml(), names);
    for (const auto& [name, place] : names) {
      const std::string path = "fonts/" + name;
      plan.Try(source.path, [&] { plan.Add(Copy(path, ReadFile(FindFont(place)), {{"Font", name, path}})); });
    }
  });
}

}  // namespace bake
