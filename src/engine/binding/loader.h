#pragma once

#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/binding/type_info.h"
#include "engine/data/data.h"
#include "engine/scene/node.h"

// How values get from content into fields. To make a type of your own readable, give it a `Describe`, or an overload
// of `Read` in its namespace.

namespace engine {

class Drawing;

/// The place from which values are read: references are found from `node`.
class Loader {
 public:
  /// Null when reading a record that belongs to no scene.
  Node* node = nullptr;
  /// The nearest `art`, in which a picture's bare id is looked up.
  std::shared_ptr<const Drawing> art;
  /// While the stored argument of a call is read, the component that will be called with it.
  Component* callee = nullptr;

  /// The object that a reference names; nothing for `none`.
  Ref<Node> FindNode(const Data& reference) const;

  /// The map that a shorthand value or the name of a file stands for.
  static Data AsFields(const TypeInfo& type, const Data& data);
  /// Sets the fields of a component or record from a map, a shorthand value or the name of a file.
  void ReadFields(const TypeInfo& type, void* self, const Data& data);
  /// Runs the type's `AfterLoad` steps and checks; a problem is reported at `place`.
  static void Finish(const TypeInfo& type, void* self, const Data& place);

  /// One call of a scene event whose own argument, if it has one, is of type `passed`.
  Callback<const void*> ReadCall(const Data& call, std::type_index passed);
};

template <class T>
class Type;

template <class T>
concept Described = requires(Type<T>& type) { T::Describe(type); };

void Read(Loader&, const Data& data, bool& value);
void Read(Loader&, const Data& data, int& value);
void Read(Loader&, const Data& data, float& value);
void Read(Loader&, const Data& data, std::string& value);
void Read(Loader&, const Data& data, Vec2& value);  ///< `[x, y]`, or one number for both.
void Read(Loader&, const Data& data, Vec3& value);  ///< `[x, y, z]`, or `[x, y]`, which keeps z.
void Read(Loader&, const Data& data, Vec4& value);
void Read(Loader&, const Data& data, Color& value);
void Read(Loader&, const Data& data, Data& value);
void Read(Loader&, const Data& data, Ref<Node>& value);
int ReadEnum(const Data& data, const EnumNames& names);

template <NamedEnum Enum>
void Read(Loader&, const Data& data, Enum& value) {
  value = static_cast<Enum>(ReadEnum(data, NamesOf(value)));
}

template <Described Record>
void Read(Loader& loader, const Data& data, Record& value) {
  loader.ReadFields(TypeOf<Record>(), &value, data);
  Loader::Finish(TypeOf<Record>(), &value, data);
}

/// The component of that class or interface on the object named.
template <class T>
void Read(Loader& loader, const Data& data, Ref<T>& value) {
  const Ref<Node> node = loader.FindNode(data);
  value = node ? node->Get<T>() : Ref<T>();
  if (node && !value) data.Fail("\"" + data.Text() + "\" has no " + ShortName(typeid(T)));
}

template <class T>
void Read(Loader& loader, const Data& data, std::vector<T>& values) {
  values.clear();
  for (const Data& item : data.Items()) {
    T value{};
    Read(loader, item, value);
    values.push_back(std::move(value));
  }
}

template <class T>
void Read(Loader& loader, const Data& data, std::optional<T>& value) {
  Read(loader, data, value.emplace());
}

inline void Read(Loader& loader, const Data& data, Event<>& event) {
  for (const Data& item : data.Items()) {
    event.Add(Action::Unowned([call = loader.ReadCall(item, typeid(void))] { call(nullptr); }));
  }
}

/// A handler that takes the event's first argument gets it, unless the scene stores one of its own.
template <class First, class... Rest>
void Read(Loader& loader, const Data& data, Event<First, Rest...>& event) {
  for (const Data& item : data.Items()) {
    const auto call = loader.ReadCall(item, typeid(First));
    event.Add(Callback<First, Rest...>::Unowned([call](First first, Rest...) { call(&first); }));
  }
}

/// A handler's argument that names something of the component called, which may not have its fields yet. It is put on
/// the component's `namesCalledWith`, for it to check once it has.
template <class Callee>
struct NameIn {
  operator std::string_view() const { return name; }
  friend void Read(Loader& loader, const Data& data, NameIn& value) {
    value.name = data.Text();
    dynamic_cast<Callee&>(*loader.callee).namesCalledWith.push_back(data);
  }

  std::string name;
};

/// A named boolean of a scene object, written `chest.IsPlaced` or `not lid.active`.
struct Condition {
  /// The boolean itself; true when the condition is unset or its object is gone.
  bool RawValue() const { return !get || get(); }
  bool Holds() const { return RawValue() != invert; }

  Ref<Node> target;
  std::string component;  ///< Empty for the object's own `active` and `activeInHierarchy`.
  std::string name;
  bool invert = false;
  Predicate get;
};
void Read(Loader& loader, const Data& data, Condition& value);

}  // namespace engine
