/*
 * Turns parsed content into field values. ReadFields brings the data into the form of a map, then
 * matches its keys with the field tables of a type and its bases, and each field's reader leads to
 * a Read overload. Finish runs the steps that need the filled fields, so it has to come after.
 * References to objects are resolved at once from the loader's node, so the objects they name must
 * already be in the tree. Mistakes are reported at the data they come from.
 */
#include "engine/binding/loader.h"

#include <charconv>

#include "engine/content/content.h"
#include "engine/scene/name_search.h"

namespace engine {
namespace {

Ref<Node> FindBelow(const Node& node, std::string_view name, Ref<Node> skip, const Data& reference) {
  const auto search = NameSearch<Ref<Node>>{name, skip}.Among(node.Children());
  if (search.isAmbiguous) reference.Fail(fmt::format("\"{}\" has several objects called \"{}\"", node.name, name));
  return search.found;
}

// Widens the search one parent at a time. For a lid in a chest it looks below the lid, at the lid,
// below the chest without the lid's branch, then at the chest. The nearest find wins, so a name
// may be used again farther away; it is ambiguous only within one step.
Ref<Node> FindNearest(Ref<Node> from, std::string_view name, const Data& reference) {
  for (Ref<Node> searched; from; searched = from, from = from->Parent()) {
    if (const Ref<Node> found = FindBelow(*from, name, searched, reference)) return found;
    if (from->name == name) return from;
  }
  return {};
}

/// Reads up to `N` numbers over `value`; at least `least` of them.
template <int N>
void ReadNumbers(const Data& data, glm::vec<N, float>& value, size_t least) {
  const auto items = data.Items();
  if (items.size() < least || items.size() > N) data.Fail(fmt::format("a list of {} numbers is expected here", N));
  // Components without an item keep their value: [4, 5] read over (1, 2, 3) gives (4, 5, 3).
  for (size_t i = 0; i < items.size(); ++i) value[static_cast<int>(i)] = items[i].AsFloat();
}

}  // namespace

Ref<Node> Loader::FindNode(const Data& reference) const {
  std::string_view path = reference.Text();
  // Comes before the check for a node, so that records outside a scene can use it too.
  if (path == "none") return {};
  if (!node) reference.Fail("objects can be named only in a scene");

  Ref<Node> found = node;
  // Only the first name is searched for outwards; later ones must lie below what was found so far.
  // Going up past the root leaves nothing, which ends the loop and is reported.
  for (bool first = true; found && (first || !path.empty()); first = false) {
    const std::string_view name = NextName(path);
    if (name == "..") {
      found = found->Parent();
    } else if (name != ".") {
      found = first ? FindNearest(found, name, reference) : FindBelow(*found, name, {}, reference);
    }
  }
  if (!found) reference.Fail(fmt::format("no object \"{}\" is in reach of \"{}\"", reference.Text(), node->name));
  return found;
}

Data Loader::AsFields(const TypeInfo& type, const Data& data) {
  // Comes before the shorthand, so a text that ends in .yaml is always taken as a file and cannot
  // be a shorthand value.
  if (data.IsScalar() && data.Text().ends_with(".yaml")) return Content::Include(data);
  if (data.IsMap() || data.IsNull()) return data;
  // The class's own shorthand comes before those of its bases. With the shorthand speed, a plain 3
  // becomes {speed: 3}.
  for (const TypeInfo* table = &type; table; table = table->base) {
    if (!table->shorthand.empty()) return Data::Map({{Data::Scalar(table->shorthand, data), data}}, data);
  }
  data.Fail(type.name + " needs a map of fields");
}

void Loader::ReadFields(const TypeInfo& type, void* self, const Data& data) {
  const Data fields = AsFields(type, data);
  for (const Data::Entry& entry : fields.Entries()) {
    // Fields are set in the order of the data, not of the tables. If several tables have the name,
    // the one visited last reads it; readOther gets a key only when no field has it.
    std::function<void()> read, readOther;
    type.ForEachTable(self, [&](const TypeInfo& table, void* part) {
      if (table.readOther) readOther = [&, part] { table.readOther(part, *this, entry.key, entry.value); };
      for (const TypeInfo::Field& field : table.fields) {
        // The address is copied because it is a parameter of the visitor, which has returned by
        // the time the reader runs.
        if (field.name == entry.key.Text()) read = [&, part] { field.read(part, *this, entry.value); };
      }
    });
    if (!read && !readOther) entry.key.Fail(fmt::format("{} has no field \"{}\"", type.name, entry.key.Text()));
    ReportAt(entry.value, type.name, read ? read : readOther);
  }

  // Looks for the key, not for a changed value, so writing the default satisfies it. The other
  // fields are already set when this fails.
  type.ForEachTable(self, [&](const TypeInfo& table, void*) {
    for (const TypeInfo::Field& field : table.fields) {
      if (field.required && !fields.Find(field.name)) data.Fail(fmt::format("{} needs \"{}\"", type.name, field.name));
    }
  });
}

void Loader::Finish(const TypeInfo& type, void* self, const Data& place) {
  // Steps run table by table, each with the address of its own class's part.
  type.ForEachTable(self, [&](const TypeInfo& table, void* part) {
    for (const auto& step : table.afterLoad) ReportAt(place, type.name, [&] { step(part); });
  });
}

void Read(Loader&, const Data& data, bool& value) { value = data.AsBool(); }
void Read(Loader&, const Data& data, int& value) { value = data.AsInt(); }
void Read(Loader&, const Data& data, float& value) { value = data.AsFloat(); }
void Read(Loader&, const Data& data, std::string& value) { value = data.Text(); }
void Read(Loader&, const Data& data, Data& value) { value = data; }
void Read(Loader&, const Data& data, Vec3& value) { ReadNumbers(data, value, 2); }
void Read(Loader&, const Data& data, Vec4& value) { ReadNumbers(data, value, 4); }
void Read(Loader& loader, const Data& data, Ref<Node>& value) { value = loader.FindNode(data); }

void Read(Loader&, const Data& data, Vec2& value) {
  if (data.IsScalar()) {
    value = Vec2(data.AsFloat());
  } else {
    ReadNumbers(data, value, 2);
  }
}

void Read(Loader&, const Data& data, Color& value) {
  // Six digits get an opaque alpha: #f2c14e is read as #f2c14eff.
  const std::string text = data.Text().size() == 7 ? data.Text() + "ff" : data.Text();
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // Parsing has to reach the end, or a text with a wrong digit would pass with only its first
  // digits read.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    data.Fail(fmt::format("\"{}\" is not a colour such as \"#f2c14e\"", data.Text()));
  }
  // Red is the top byte: f2 is 242, which gives about 0.95.
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 255) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

// The match is exact, including case; on failure the message lists the known names in the order of
// their values.
int ReadEnum(const Data& data, const EnumNames& names) {
  if (const auto value = names.Value(data.Text())) return *value;
  std::string known;
  for (const auto& entry : names.entries) known += (known.empty() ? "" : ", ") + entry.name;
  data.Fail(fmt::format("\"{}\" is no {} ({})", data.Text(), names.type, known));
}

}  // namespace engine
