/*
 * Turns a location snapshot into JSON and back. `WriteState` and `ReadState` walk the same table
 * of transform members, so both directions use the same keys for them. The two public methods wrap
 * these for the whole map, whose keys become the member names of "itemState".
 */
#include "location/state/save_loc_data.h"

namespace location {
namespace {

constexpr std::pair<const char*, float ItemTransform::*> kTransformMembers[] = {
    {"x", &ItemTransform::x},   {"y", &ItemTransform::y},   {"z", &ItemTransform::z},
    {"rx", &ItemTransform::rx}, {"ry", &ItemTransform::ry}, {"rz", &ItemTransform::rz},
    {"sx", &ItemTransform::sx}, {"sy", &ItemTransform::sy}, {"sz", &ItemTransform::sz},
};

Json WriteState(const ItemState& state) {
  Json::Object transform;
  for (const auto& [name, member] : kTransformMembers) transform.push_back({name, double{state.transform.*member}});

  Json::Object json{{"goID", state.goID}, {"name", state.name}, {"isActive", state.isActive}, {"transform", transform}};
  // The key is left out for an object without this part, and `ReadState` then leaves the optional
  // empty.
  if (const auto& sr = state.sr) {
    const Json::Object info{
        {"hasSr", sr->hasSr}, {"sortOrder", sr->sortOrder}, {"sortLayer", sr->sortLayer}, {"spriteID", sr->spriteID}};
    json.push_back({"sr", info});
  }
  return json;
}

ItemState ReadState(const Json& json) {
  ItemState state{json["goID"].AsInt(), json["name"].AsString(), json["isActive"].AsBool(true), {}, {}};
  for (const auto& [name, member] : kTransformMembers) {
    // The member's own default is the fallback, so a missing "sx" reads as 1 and not as 0.
    state.transform.*member = json["transform"][name].AsFloat(state.transform.*member);
  }
  if (const Json& sr = json["sr"]; sr.IsObject()) {
    state.sr = {sr["hasSr"].AsBool(), sr["sortOrder"].AsInt(), sr["sortLayer"].AsInt(), sr["spriteID"].AsString()};
  }
  return state;
}

}  // namespace

Json SaveLocData::ToJson() const {
  Json::Object states;
  for (const auto& [key, state] : itemState) states.push_back({key, WriteState(state)});
  // The location is stored as a number, so changing the order of `LocName` would change what
  // existing files refer to.
  return Json::Object{{"locName", static_cast<int>(locName)}, {"itemState", std::move(states)}};
}

SaveLocData SaveLocData::FromJson(const Json& json) {
  SaveLocData data;
  data.locName = static_cast<LocName>(json["locName"].AsInt());
  for (const auto& [key, state] : json["itemState"].Members()) data.itemState[key] = ReadState(state);
  return data;
}

}  // namespace location
