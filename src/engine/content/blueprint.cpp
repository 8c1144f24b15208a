/*
 * Expands a scene-file description into a tree of blueprints in two passes. `Apply` lays
 * descriptions over an object and calls itself for templates and children, so that what an outer
 * description says lands on top of what its templates say. `Settle` then walks the merged tree
 * from the top down, reads the settings into members, hands drawing, layer and order to the
 * children, and gathers the drawings to load on the top object. It has to come second, because an
 * outer description can still change an object deep in the tree until the merging ends.
 */
#include "engine/content/blueprint.h"

#include <cctype>

#include "engine/content/content.h"
#include "engine/content/parameters.h"
#include "engine/scene/name_search.h"

namespace engine {
namespace {

using Link = std::shared_ptr<Blueprint>;

// Depth grows by one for a template and for a child alike, so a description that reaches itself by
// either way ends in an error and not in a stack overflow.
constexpr int kDeepestNesting = 48;

// The cast keeps bytes above 127 from reaching `std::isupper` as negative numbers, for which it is
// undefined.
bool IsComponentKey(const Data& key) { return std::isupper(static_cast<unsigned char>(key.Text()[0])); }

Data Single(const Data& key, const Data& value) { return Data::Map({{key, value}}, key); }

void AddDrawing(Blueprint& object, const Data& name) {
  if (object.art) name.Fail(fmt::format("\"{}\" has a drawing already", object.name));
  object.art = Content::Shared<Drawing>(Content::Named(ContentKind::Drawing, name).path);

  // `made` runs parallel to `parts`, so a group's `parent` index finds its blueprint. This needs
  // parents to stand before their groups in the list.
  std::vector<Link> made, tops;
  for (const Drawing::Part& group : object.art->parts) {
    const Link child = made.emplace_back(std::make_shared<Blueprint>(group.name, name));
    // Points into the drawing that `object.art` holds, so the parent's blueprint has to outlive
    // its use.
    child->group = &group;
    child->active = group.active;
    // Group positions share one origin, and the parent's is taken off: a group at (15, 50) in a
    // parent at (10, 20) is drawn at (5, 30).
    child->drawnAt = group.position - (group.parent < 0 ? Vec2(0) : object.art->parts[group.parent].position);
    if (group.picture) child->sprite = Sprite(object.art, &*group.picture);
    (group.parent < 0 ? tops : made[group.parent]->children).push_back(child);
  }
  object.children.insert(object.children.begin(), tops.begin(), tops.end());
}

/// `earlier` components come from templates. One of them gives way to a class derived from it, and keeps its fields.
void AddComponent(Blueprint& object, const Data& key, const Data& fields, size_t earlier) {
  // The type is what stands before the first space: "Rect 2" is a second `Rect`. Without a space
  // the whole key is the name.
  const std::string name = key.Text().substr(0, key.Text().find(' '));
  const TypeInfo* type = FindComponentType(name);
  if (!type) key.Fail(fmt::format("there is no component called \"{}\"", name));

  auto& parts = object.components;
  auto part = std::ranges::find(parts, key.Text(), &Blueprint::Part::key);
  // Only a key without a number looks for a relative, so numbered components stay separate. The
  // search ends at `earlier`, so that two related classes in one description do not merge; `min`
  // keeps the end in range when a null entry has erased a part.
  if (part == parts.end() && name == key.Text()) {
    const auto last = parts.begin() + static_cast<ptrdiff_t>(std::min(earlier, parts.size()));
    const auto kin = std::find_if(parts.begin(), last, [&](const Blueprint::Part& other) {
      return other.key == other.type->name && (type->Is(*other.type) || other.type->Is(*type));
    });
    if (kin != last) part = kin;
  }
  if (part == parts.end()) part = parts.insert(part, {key.Text(), type});
  // Naming a base class leaves the derived type in place and only lays the fields over it.
  if (type->Is(*part->type)) part->key = key.Text(), part->type = type;

  // Null removes the component. One that was not there has just been inserted, so removing it is
  // no error.
  if (fields.IsNull()) {
    parts.erase(part);
  } else {
    part->fields = Merge(part->fields, Loader::AsFields(*part->type, fields));
  }
}

// Takes one name off the path at a time: "a/b" finds a, then b within it. A single unknown name
// gives null, which lets `ApplyChildren` make a new child, while an unknown path is an error.
Link FindChild(const Blueprint& object, const Data& key) {
  const Blueprint* within = &object;
  Link found;
  for (std::string_view path = key.Text(); within && !path.empty(); within = found.get()) {
    const auto search = NameSearch<Link>{NextName(path)}.Among(within->children);
    if (search.isAmbiguous) key.Fail(fmt::format("several objects are called \"{}\"; write parent/name", search.name));
    found = search.found;
  }
  if (!found && key.Text().find('/') != std::string::npos) key.Fail(fmt::format("there is no \"{}\"", key.Text()));
  return found;
}

// Goes down the whole tree, since a path can lead to an object below the direct children. It
// compares pointers, so namesakes stay.
void Remove(Blueprint& object, const Link& unwanted) {
  std::erase(object.children, unwanted);
  for (const Link& child : object.children) Remove(*child, unwanted);
}

void Apply(Blueprint& object, const Data& description, std::vector<Argument*> arguments, bool hasArt, int depth);

void ApplyChildren(Blueprint& object, const Data& children, int depth) {
  // All are looked for first, so that a new child is never taken for a part of its neighbour.
  std::vector<Link> targets;
  for (const auto& entry : children.Entries()) targets.push_back(FindChild(object, entry.key));

  for (size_t i = 0; i < targets.size(); ++i) {
    const auto& [key, description] = children.Entries()[i];
    if (description.IsNull()) {
      if (!targets[i]) key.Fail(fmt::format("there is no \"{}\" to remove", key.Text()));
      Remove(object, targets[i]);
      continue;
    }
    if (!targets[i]) targets[i] = object.children.emplace_back(std::make_shared<Blueprint>(key.Text()));
    targets[i]->place = key;
    // A child starts afresh: it gets no arguments from here, and may have a drawing of its own.
    Apply(*targets[i], description, {}, false, depth + 1);
  }
}

/// Lays one description over the object: its drawing, then its templates, then what it says itself.
void Apply(Blueprint& object, const Data& description, std::vector<Argument*> arguments, bool hasArt, int depth) {
  if (depth > kDeepestNesting) description.Fail("a template uses itself");
  // Once an outer description has named a drawing, `hasArt` makes the templates below it skip
  // theirs. The flag is passed by value, so two templates side by side that both bring a drawing
  // still collide in `AddDrawing`.
  if (const Data* art = description.Find("art"); art && !std::exchange(hasArt, true)) AddDrawing(object, *art);

  std::vector<Argument> own;
  for (const auto& [key, value] : description.Entries()) {
    const std::string& name = key.Text();
    if (!IsComponentKey(key) && name != "use" && name != "art" && name != "children") own.push_back({key, value});
  }
  // Pointers are taken only now that `own` has stopped growing, as a reallocation would leave them
  // dangling. They let the templates' `taken` marks be seen below.
  for (Argument& argument : own) arguments.push_back(&argument);

  if (const Data* use = description.Find("use")) {
    for (const Data& name : use->Items()) {
      const Data source = Content::Definition(Content::Named(ContentKind::Object, name));
      Apply(object, FillIn(source, object.name, arguments, object.place), arguments, hasArt, depth + 1);
    }
  }

  // Has to follow the templates: a key that one of them took as a parameter is no setting, and the
  // others go over the templates' settings.
  for (const Argument& argument : own) {
    if (!argument.taken) object.settings = Merge(object.settings, Single(argument.key, argument.value));
  }
  const size_t earlier = object.components.size();
  for (const auto& [key, fields] : description.Entries()) {
    if (IsComponentKey(key)) AddComponent(object, key, fields, earlier);
  }
  // Comes last, so that the entries can find children that the drawing and the templates brought.
  if (const Data* children = description.Find("children")) ApplyChildren(object, *children, depth);
}

// A key that is absent leaves its member untouched, which keeps the layer and order that `Settle`
// copied from the parent.
void ReadSettings(Blueprint& object) {
  object.settings.AllowOnly({"picture", "at", "size", "z", "angle", "scale", "active", "layer", "order", "tag"});
  Loader loader{.art = object.art};
  const auto read = [&](std::string_view key, auto& value) {
    if (const Data* data = object.settings.Find(key)) Read(loader, *data, value);
  };
  read("picture", object.sprite);
  read("at", object.at);
  read("size", object.size);
  read("z", object.z);
  read("angle", object.angle);
  read("active", object.active);
  read("layer", object.layer);
  read("order", object.order);
  read("tag", object.tag);
  if (const Data* scale = object.settings.Find("scale")) {
    // One number scales both axes of the plane and leaves depth alone: 2 becomes (2, 2, 1).
    if (scale->IsScalar()) object.scale = {Vec2(scale->AsFloat()), 1};
    if (!scale->IsScalar()) Read(loader, *scale, object.scale);
  }
}

/// Adds the drawings of every `sheet#id` in the data. A name that leads nowhere is left for the field to report.
void FindSheets(const Data& data, Preloads& preloads) {
  if (data.IsMap()) {
    for (const auto& entry : data.Entries()) FindSheets(entry.value, preloads);
  } else if (data.IsList()) {
    // For "hero#idle" the mark is at 4 and the sheet is "hero". A mark at 0 names no sheet, and
    // data that is not a scalar counts as 0 too.
    for (const Data& item : data.Items()) FindSheets(item, preloads);
  } else if (const size_t mark = data.IsScalar() ? data.Text().find('#') : 0; mark > 0 && mark != std::string::npos) {
    const auto* entry = Content::Find(ContentKind::Drawing, data.Text().substr(0, mark), data.File());
    if (entry) preloads.drawings.insert(Content::Shared<Drawing>(entry->path));
  }
}

/// `isShown` when the parent and all above it are active from the start.
void Settle(Blueprint& object, const Blueprint* parent, bool isShown, Preloads& preloads) {
  Preloads own;
  // Done before the parent's drawing is inherited, which was counted with the object that it comes
  // from.
  if (object.art) own.drawings.insert(object.art);
  if (parent) {
    if (!object.art) object.art = parent->art;
    object.layer = parent->layer;
    object.order = parent->order;
  }
  FindSheets(object.settings, own);
  ReadSettings(object);
  // The top object is shown when it is made, whatever it says.
  isShown = isShown && (object.active || !parent);

  for (Blueprint::Part& part : object.components) {
    if (const Data* enabled = part.fields.Find("enabled")) {
      part.enabled = enabled->AsBool();
      part.fields = Merge(part.fields, Single(Data::Scalar("enabled", part.fields), {}));
    }
    FindSheets(part.fields, own);
    // Base classes have preloads of their own, so the whole chain is asked.
    for (const TypeInfo* table = part.type; table; table = table->base) {
      if (table->preload) table->preload(part.fields, own);
    }
  }
  for (const auto& drawing : own.drawings) {
    // The order is that of first use, parents before children. The mark for showing is set apart
    // from it, so a drawing first met on an inactive object is still marked when a shown one uses
    // it later.
    if (preloads.drawings.insert(drawing).second) preloads.inOrder.push_back(drawing);
    if (isShown) preloads.shownAtOnce.insert(drawing);
  }
  preloads.others.merge(own.others);
  for (const Link& child : object.children) Settle(*child, &object, isShown, preloads);
}

}  // namespace

std::shared_ptr<Blueprint> Expand(const std::string& name, const Data& description) {
  const Link top = std::make_shared<Blueprint>(name, description);
  Apply(*top, FillIn(description, name, {}, description), {}, false, 0);
  // Passing the top's own `preloads` down the tree gathers everything there.
  Settle(*top, nullptr, true, top->preloads);
  return top;
}

}  // namespace engine
