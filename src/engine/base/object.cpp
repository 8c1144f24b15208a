/*
 * Gives objects a slot and a generation, by which a Life tells whether its object is still there;
 * slots of gone objects are reused.
 */
#include "engine/base/object.h"

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace engine {
namespace {

constinit std::vector<uint32_t> freeSlots;

}  // namespace

Object::Object() {
  if (freeSlots.empty()) {
    life.slot = static_cast<uint32_t>(Life::slots.size());
    Life::slots.emplace_back();
  } else {
    life.slot = freeSlots.back();
    freeSlots.pop_back();
  }
  Life::slots[life.slot].alive = true;
  life.generation = Life::slots[life.slot].generation;
}

Object::~Object() {
  // When an object in slot 5 with generation 1 goes, the slot moves to 2, so old Life copies
  // cannot match the next object there.
  Life::slots[life.slot] = {.generation = life.generation + 1};
  freeSlots.push_back(life.slot);
}

void Object::EndLife() { Life::slots[life.slot].alive = false; }

void ThrowEmptyRef(const std::type_info& type) {
  throw Error("An empty or released reference was used: " + ShortName(type));
}

}  // namespace engine
