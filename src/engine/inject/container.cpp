/*
 * Makes services on demand, hands them out by type and takes them down again. A request looks up a
 * view, which pairs an entry with the cast to the requested interface, and goes to the parent if
 * this scope has none.
 */
#include "engine/inject/container.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace engine {

Container::~Container() {
  // Every object ends its life while all the others still exist; only then does destruction begin.
  for (const Entry* entry : made) {
    if (entry->object) entry->object->EndLife();
  }
  for (; !made.empty(); made.pop_back()) made.back()->instance.reset();
}

void Container::Start() {
  // By index, as making a service may bind others and so grow the vector.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i]->eager) Instance(*entries[i]);
  }
}

void Container::Tick() {
  for (size_t i = 0; i < tickables.size(); ++i) {
    const View view = tickables[i];
    Guarded([&] { static_cast<Tickable*>(view.cast(Instance(*view.entry)))->Tick(); });
  }
}

Container::Entry& Container::Add(std::function<void(Container&, Entry&)> make) {
  return *entries.emplace_back(std::make_unique<Entry>(std::move(make)));
}

void Container::Expose(std::type_index type, Entry& entry, Cast cast) {
  // Tickables are collected rather than looked up, so many can coexist. For other types a later
  // binding replaces the earlier one.
  if (type == typeid(Tickable)) {
    tickables.push_back({&entry, cast});
  } else {
    views[type] = {&entry, cast};
  }
}

void* Container::Resolve(std::type_index type) {
  const auto found = views.find(type);
  if (found == views.end()) {
    if (!parent) throw Error("No service is bound for " + ShortName(type));
    return parent->Resolve(type);
  }
  const View view = found->second;
  if (view.entry->making) throw Error(ShortName(type) + " is needed to make itself");
  return view.cast(Instance(*view.entry));
}

void* Container::Instance(Entry& entry) {
  if (!entry.instance) {
    entry.making = true;
    try {
      entry.make(*this, entry);
    } catch (...) {
      // Lets a later request try again instead of reporting a cycle.
      entry.making = false;
      throw;
    }
    entry.making = false;
    // Added after its dependencies, which were made inside `make`, so the reverse order destroys
    // it before them.
    made.push_back(&entry);
  }
  return entry.instance.get();
}

}  // namespace engine
