/*
 * Turns a blueprint tree into nodes and components in stages. The constructor makes all objects,
 * then reads all fields, then finishes the components; `Install` may follow, and `Wake` injects
 * and hands the result over. `made` carries each component with its blueprint and fields from one
 * stage to the next. As long as `top` is set the builder owns the objects, and its destructor
 * destroys them.
 */
#include "engine/content/builder.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Compares names, so a class derived from either does not count.
bool UsesCanvasUnits(const Blueprint::Part& part) { return part.type->name == "Canvas" || part.type->name == "Rect"; }

Box Scaled(const Box& box, float scale) { return {box.min * scale, box.max * scale}; }

}  // namespace

// Delegating makes the destructor run when the rest throws.
Builder::Builder(const std::shared_ptr<const Blueprint>& blueprint, Ref<Node> parent) : Builder() {
  // The whole tree exists before the first field is read, so that a field can refer to an object
  // further on.
  MakeObject(blueprint, parent);
  for (const Made& each : made) {
    Loader loader{each.component->node.Get(), each.blueprint->art};
    // `dynamic_cast<void*>` gives the start of the complete object, wherever its `Component` base
    // lies.
    loader.ReadFields(each.component->GetType(), dynamic_cast<void*>(each.component), each.fields);
  }
  for (const Made& each : made) {
    Loader::Finish(each.component->GetType(), dynamic_cast<void*>(each.component), each.blueprint->place);
  }
}

Builder::~Builder() {
  // `Wake` empties `top`, so only a builder that was given up gets past this.
  if (!top) return;
  top->Destroy();  // Has it freed with the others at the end of the frame.
  World::Get().DestroyNow(*top);
}

Node& Builder::MakeObject(const std::shared_ptr<const Blueprint>& blueprint, Ref<Node> parent) {
  Node& node = World::Get().Store(blueprint->name, parent);
  if (!top) {
    top = node.origin = node;
    node.dormant = true;
  }
  node.blueprint = blueprint;
  node.tag = blueprint->tag;
  node.active = blueprint->active;
  Place(node, *blueprint);
  ReportAt(blueprint->place, node.name, [&] { MakeComponents(node, *blueprint); });
  // Each shares the ownership of the whole, which holds the drawings.
  for (const auto& child : blueprint->children) MakeObject({blueprint, child.get()}, node);
  return node;
}

void Builder::Place(Node& node, const Blueprint& blueprint) {
  // `at` is taken as written, while a drawn position is scaled: (100, 50) at an `artScale` of 0.01
  // becomes (1, 0.5). This comes before the reset below, which is meant for the node's own boxes
  // and not for its place in the parent.
  node.position = {blueprint.at.value_or(blueprint.drawnAt * node.artScale), blueprint.z};
  node.angles.z = blueprint.angle;
  node.scale = blueprint.scale;
  if (std::ranges::any_of(blueprint.components, UsesCanvasUnits)) node.artScale = 1;

  const Drawing::Part* group = blueprint.group;
  if (group) node.box = Scaled(group->box, node.artScale);
  if (group && group->hitBox) node.hitBox = Scaled(*group->hitBox, node.artScale);
  // Later lines win: a size beats a sprite's box, which beats the group's, unless the group has a
  // picture itself.
  if (blueprint.sprite && (!group || !group->picture)) node.box = Scaled(blueprint.sprite->box, node.artScale);
  if (blueprint.size) node.box = Box::Around({}, *blueprint.size);
}

void Builder::MakeComponents(Node& node, const Blueprint& blueprint) {
  const size_t first = made.size();
  const auto attach = [&](const TypeInfo& type, const Data& fields) -> Component& {
    return *made.emplace_back(&node.Attach(type), &blueprint, fields).component;
  };
  const Data none = Data::Null(blueprint.place);

  for (const Blueprint::Part& part : blueprint.components) attach(*part.type, part.fields).enabled = part.enabled;
  if (blueprint.sprite) {
    if (!node.Get<SpriteRenderer>()) attach(TypeOf<SpriteRenderer>(), none);
    node.Get<SpriteRenderer>()->sprite = blueprint.sprite;
  }
  // `attach` grows `made`, so the loop goes by index and reads the size anew. Components added for
  // a need thus have their own needs met too.
  for (size_t i = first; i < made.size(); ++i) {
    Component* component = made[i].component;
    if (auto* renderer = dynamic_cast<Renderer*>(component)) renderer->SetSorting(blueprint.layer, blueprint.order);
    if (auto* collider = dynamic_cast<Collider*>(component)) collider->SetSorting(blueprint.layer, blueprint.order);
    for (const TypeInfo* table = &component->GetType(); table; table = table->base) {
      for (const TypeInfo::Need& need : table->needs) {
        if (!need.isMet(node)) attach(need.type(), none);
      }
    }
  }
}

void Builder::Install(Container& services) {
  // Must run before `Wake`, which empties `top`. All bindings are in place before `Start`.
  for (const auto& installer : top->GetAllInChildren<Installer>()) installer->InstallBindings(services);
  services.Start();
}

Ref<Node> Builder::Wake() {
  for (const Made& each : made) {
    ReportAt(each.blueprint->place, each.component->GetType().name, [&] { Inject(*each.component); });
  }
  // Given up only after every injection has succeeded; if one throws, the destructor still cleans
  // up.
  const Ref<Node> node = std::exchange(top, {});
  node->dormant = false;
  node->RefreshActive();
  return node;
}

// Builds from the blueprint, so changes made to the original since are not copied, apart from the
// top node's placement and `active`.
Ref<Node> Builder::Clone(Node& original, Ref<Node> parent) {
  if (!original.blueprint) throw Error("\"" + original.name + "\" cannot be cloned: it comes from no scene file");
  Builder builder(original.blueprint, original.Parent());
  Node& copy = builder.Top();
  copy.SetParent(parent, false);
  copy.SetLocalPosition(original.position);
  copy.SetLocalAngles(original.angles);
  copy.SetLocalScale(original.scale);
  copy.active = original.active;
  if (parent) {
    copy.origin = parent->origin;
    for (const auto& node : copy.Descendants()) node->origin = parent->origin;
  }
  return builder.Wake();
}

}  // namespace engine
