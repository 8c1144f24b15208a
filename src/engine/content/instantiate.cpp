/*
 * Turns a description into a blueprint held by a `Template`, and hands that blueprint to a
 * `Builder` to make nodes. Descriptions are expanded in `From`, where `Named` and the reading of a
 * field both end, so instantiating a template twice does not expand it twice. `Clone` starts from
 * an existing node instead.
 */
#include "engine/content/instantiate.h"

#include "engine/content/builder.h"
#include "engine/content/content.h"

namespace engine {
namespace {

const std::shared_ptr<const Blueprint>& BlueprintOf(const Template& source) {
  Require(bool(source), "An empty template cannot be instantiated");
  return source.blueprint;
}

}  // namespace

Template Template::Named(std::string_view name) {
  const Content::Entry* entry = Content::Find(ContentKind::Object, name);
  if (!entry) throw ContentError(fmt::format("No scene file has an object called \"{}\"", name));
  return From(entry->name, Content::Definition(*entry));
}

Template Template::From(const std::string& name, const Data& description) {
  Template made;
  made.blueprint = Expand(name, description);
  return made;
}

void Read(Loader&, const Data& data, Template& value) {
  // A map is an object described in place; "none" gives the empty template, which `BlueprintOf`
  // later refuses.
  if (data.IsMap()) {
    value = Template::From("object", data);
  } else if (data.Text() == "none") {
    value = {};
  } else {
    value = Template::From(data.Text(), Content::Definition(Content::Named(ContentKind::Object, data)));
  }
}

Ref<Node> Instantiate(const Template& source, Ref<Node> parent) { return Builder(BlueprintOf(source), parent).Wake(); }

Ref<Node> InstantiateInactive(const Template& source, Ref<Node> parent) {
  Builder builder(BlueprintOf(source), parent);
  // Switched off before `Wake`, so that waking already finds it inactive.
  builder.Top().SetActive(false);
  return builder.Wake();
}

Ref<Node> Clone(Ref<Node> original, Ref<Node> parent) { return Builder::Clone(*original, parent); }

}  // namespace engine
