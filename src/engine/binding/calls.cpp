// Calls of scene events and conditions: "object:Component.Member(argument)", of which only the member is needed.

#include "engine/binding/loader.h"

namespace engine {
namespace {

using Call = Callback<const void*>;

/// A call or a condition, taken apart.
struct Address {
  Ref<Node> node;
  const TypeInfo* only = nullptr;  ///< The component that was named.
  std::string member;
  // Set whenever the text has parentheses, which rules out handlers without a parameter.
  std::optional<Data> argument;

  // In the object's own order. The node must be set before this is called.
  std::vector<Component*> Components() const {
    std::vector<Component*> matches;
    for (const auto& component : node->Components()) {
      if (!only || component->GetType().Is(*only)) matches.push_back(component.get());
    }
    return matches;
  }
};

// Splits from the outside in: first the argument, then the member after the last dot, then the
// target. When a component type is set in the result, the object has at least one such component,
// so callers may take the first without a check.
Address ReadAddress(const Loader& loader, std::string text, const Data& place) {
  Address address;
  if (const size_t open = text.find('('); open != std::string::npos) {
    if (!text.ends_with(')')) place.Fail(fmt::format("\"{}\" is cut short; quote a call that has a comma", text));
    const std::string argument = text.substr(open + 1, text.size() - open - 2);
    const bool isNested = argument.starts_with('[') || argument.starts_with('{');
    address.argument = isNested ? ParseYaml(std::string(std::max(place.Line() - 1, 0), '\n') + argument, place.File())
                                : Data::Scalar(argument, place);
    // The argument has to go before the search for the last dot, or the one in Open(1.5) would be
    // taken.
    text.resize(open);
  }

  const size_t dot = text.rfind('.');
  address.member = text.substr(dot + 1);
  // A bare member such as Open is looked for on the object itself, as if .Open had been written.
  const std::string target = dot == std::string::npos ? "." : text.substr(0, dot);
  const size_t colon = target.find(':');
  // Without a colon the target may be a component of this object or the name of another object.
  // The component wins, so Door.Open calls this object's own Door even if some object is called
  // Door too.
  if (colon == std::string::npos && loader.node) {
    address.node = loader.node;
    address.only = FindComponentType(target);
    if (address.only && !address.Components().empty()) return address;
    // The type exists but this object has none of it, so the target is read as an object's name
    // after all.
    address.only = nullptr;
  }

  // Without a colon this takes the whole target. FindNode reports an unknown name itself; what is
  // left to catch below is the reference none, which it returns as empty.
  address.node = loader.FindNode(Data::Scalar(target.substr(0, colon), place));
  if (!address.node) place.Fail(fmt::format("\"{}\" names no object", text));
  if (colon != std::string::npos) {
    const std::string type = target.substr(colon + 1);
    address.only = FindComponentType(type);
    if (!address.only || address.Components().empty())
      place.Fail(fmt::format("\"{}\" has no {}", address.node->name, type));
  }
  return address;
}

/// A handler or flag in the tables of one of an object's components.
template <class Member>
struct Match {
  Component* component = nullptr;
  // The component's address as the class that owns the table sees it; the member's functions must
  // be given this one.
  void* self = nullptr;
  // Points into the type's table and is kept by the finished call, so the tables have to outlive
  // the calls and stay unchanged.
  const Member* member = nullptr;
};

/// The member of that name with the highest `rank` above 0; among equals, that of the most derived class.
template <class Member, class Rank>
Match<Member> FindMember(const Address& address, std::vector<Member> TypeInfo::* list, Rank rank, const Data& place) {
  Match<Member> best;
  for (Component* component : address.Components()) {
    // The cast to void gives the start of the complete object, from which the address for each
    // table is worked out.
    component->GetType().ForEachTable(dynamic_cast<void*>(component), [&](const TypeInfo& table, void* self) {
      for (const Member& member : table.*list) {
        if (member.name != address.member || rank(member) == 0) continue;
        // A second component with a fitting member is an error even if its rank differs, since the
        // choice would be a guess. If the text names a component type, the first component that
        // fits is kept instead.
        if (best.component && best.component != component) {
          if (address.only) continue;
          place.Fail(fmt::format("both {} and {} of \"{}\" have \"{}\"; write {}:{}.{}", best.component->GetType().name,
                                 component->GetType().name, address.node->name, member.name, address.node->name,
                                 component->GetType().name, member.name));
        }
        // Equal ranks replace the earlier find, which gives the most derived class as long as base
        // tables are visited first.
        if (!best.member || rank(member) >= rank(*best.member)) best = {component, self, &member};
      }
    });
  }
  return best;
}

/// The handlers that every object and every component has; empty for any other.
Call BuiltInCall(const Address& address, std::type_index passed) {
  Node* node = address.node.Get();
  const std::string& name = address.member;
  if (!address.argument) {
    if (name == "Show") return {node, [node](const void*) { node->SetActive(true); }};
    if (name == "Hide") return {node, [node](const void*) { node->SetActive(false); }};
    if (name == "ToggleActive") return {node, [node](const void*) { node->SetActive(!node->IsActive()); }};
    if (name == "Destroy") return {node, [node](const void*) { node->Destroy(); }};
    // From here on a value is needed: either the scene stores one or the event passes a bool. This
    // check is what makes the cast to bool below valid.
    if (passed != typeid(bool)) return {};
  }
  // SetEnabled needs a named component, as in door:Lid.SetEnabled, because an object may have
  // several.
  if (name != "SetActive" && (name != "SetEnabled" || !address.only)) return {};

  // Converted while loading, so that a bad value is reported with its place and not when the event
  // is raised.
  const std::optional<bool> stored = address.argument ? std::optional(address.argument->AsBool()) : std::nullopt;
  const auto value = [stored](const void* argument) { return stored ? *stored : *static_cast<const bool*>(argument); };
  if (name == "SetActive") return {node, [=](const void* argument) { node->SetActive(value(argument)); }};
  Component* component = address.Components().front();
  return {component, [=](const void* argument) { component->SetEnabled(value(argument)); }};
}

}  // namespace

Call Loader::ReadCall(const Data& call, std::type_index passed) {
  const Address address = ReadAddress(*this, call.Text(), call);
  // For an event that passes an int, Open prefers a handler that takes an int (2) to one that
  // takes nothing (1). With a stored argument, as in Open(3), any handler with a parameter fits,
  // and its own reader converts the text.
  const auto rank = [&](const TypeInfo::Handler& handler) {
    if (handler.parameter == typeid(void)) return address.argument ? 0 : 1;
    return address.argument || handler.parameter == passed ? 2 : 0;
  };
  const auto match = FindMember(address, &TypeInfo::handlers, rank, call);
  if (match.member) {
    // References in the argument are found from the object that holds the event, not from the one
    // called.
    Loader reader{node, art, match.component};
    // Read once; the call shares ownership of it and passes the same value each time, in place of
    // the event's own.
    const auto stored = address.argument ? match.member->readArgument(reader, *address.argument) : nullptr;
    return {match.component, [match, stored](const void* argument) {
              match.member->call(match.self, stored ? stored.get() : argument);
            }};
  }
  // Tried last, so a component's own handler called Show or Destroy takes the place of the
  // built-in one.
  if (const Call builtIn = BuiltInCall(address, passed)) return builtIn;
  call.Fail(fmt::format("\"{}\" has no handler \"{}\" {} an argument", address.node->name, address.member,
                        address.argument ? "with" : "without"));
}

void Read(Loader& loader, const Data& data, Condition& value) {
  constexpr std::string_view kNot = "not ";
  // For "not lid.active" the first 4 characters are cut off and lid.active is read as the address.
  const bool invert = data.Text().starts_with(kNot);
  const Address address = ReadAddress(loader, data.Text().substr(invert ? kNot.size() : 0), data);
  value = {.target = address.node, .name = address.member, .invert = invert};

  Node* node = address.node.Get();
  // Flags all rank the same, so the most derived class decides. They come before the object's own
  // booleans: a component flag called active hides the object's.
  const auto match = FindMember(address, &TypeInfo::flags, [](const auto&) { return 1; }, data);
  if (match.member) {
    // The actual class of the component found, which may differ from the type written in the
    // scene.
    value.component = match.component->GetType().name;
    value.get = {match.component, [match] { return match.member->get(match.self); }};
  } else if (value.name == "active") {
    value.get = {node, &Node::IsActive};
  } else if (value.name == "activeInHierarchy") {
    value.get = {node, &Node::IsActiveInHierarchy};
  } else if (value.name == "enabled" && address.only) {
    value.component = address.only->name;
    value.get = {address.Components().front(), &Component::IsEnabled};
  } else {
    data.Fail(fmt::format("\"{}\" has no boolean \"{}\"", node->name, value.name));
  }
}

}  // namespace engine
