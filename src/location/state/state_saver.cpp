/*
 * Keeps a snapshot file for a location. A find captures the whole tree and replaces the file;
 * `ApplySavedState` reads it and walks the tree again to restore the objects it knows. Saving and
 * applying both take their keys from `KeyedObjects`, so a change to how keys are made leaves
 * existing files unmatched.
 */
#include "location/state/state_saver.h"

#include "engine/app/engine.h"
#include "engine/ports/storage.h"
#include "location/location.h"

namespace location {
namespace {

// Shorter text counts as no snapshot and gives no warning: the empty file that
// `PrepareDirectoryAndFile` makes, or a bare "{}" with its two characters.
constexpr size_t kShortestSnapshot = 3;

Storage& Files() { return *Engine::GetPlatform().storage; }

/// The root and all below it, in tree order, each with its key in a snapshot.
std::vector<std::pair<std::string, Ref<Node>>> KeyedObjects(Ref<Node> root) {
  std::vector<Ref<Node>> nodes = root->Descendants();
  nodes.insert(nodes.begin(), root);

  std::vector<std::pair<std::string, Ref<Node>>> keyed;
  std::map<std::string, int> namesakes;
  for (const auto& node : nodes) {
    // Namesakes are told apart by their order alone. If the first of three is removed from the
    // scene, the second takes over the plain name and with it the first one's saved state.
    const int count = ++namesakes[node->name];
    keyed.emplace_back(count == 1 ? node->name : fmt::format("{}#{}", node->name, count), node);
  }
  return keyed;
}

ItemState Capture(const Node& node, int id) {
  const Vec3 at = node.LocalPosition(), angles = node.LocalAngles(), scale = node.LocalScale();
  const ItemTransform transform{at.x, at.y, at.z, angles.x, angles.y, angles.z, scale.x, scale.y, scale.z};
  ItemState state{id, node.name, node.IsActive(), transform, {}};
  if (const auto sr = node.Get<SpriteRenderer>()) {
    state.sr = {true, sr->sortingOrder, static_cast<int>(sr->sortingLayer), sr->sprite ? sr->sprite->name : "null"};
  }
  return state;
}

void Restore(Node& node, const ItemState& state) {
  node.SetActive(state.isActive);
  node.SetLocalPosition(Vec3(state.transform.x, state.transform.y, state.transform.z));
  const auto sr = node.Get<SpriteRenderer>();
  // The renderer may have been added or removed since the snapshot, so both sides must have one.
  if (sr && state.sr && state.sr->hasSr) {
    sr->SetSorting(static_cast<SortingLayer>(state.sr->sortLayer), state.sr->sortOrder);
  }
}

}  // namespace

StateSaver::StateSaver(Ref<Location> location) : _location(location) {
  // The items are taken as they are now; one that joins the location later does not trigger a
  // save.
  for (const auto& item : location->findableItems) item->OnItemFound.Add(this, &StateSaver::OnItemFound);
}

std::string StateSaver::FilePath(LocName locName) { return DirPath() + "/" + EnumName(locName) + FileNameSuffix; }

void StateSaver::PrepareDirectoryAndFile(LocName locName) {
  if (!Files().Read(FilePath(locName))) Files().Write(FilePath(locName), "");
}

SaveLocData StateSaver::CaptureCurrentState() const {
  SaveLocData data;
  data.locName = _location->LocName();
  // The ids count from 1 in tree order, so the root has 1.
  for (int id = 0; const auto& [key, node] : KeyedObjects(_location->node)) data.itemState[key] = Capture(*node, ++id);
  return data;
}

void StateSaver::SaveCurrentState() const {
  PrepareDirectoryAndFile(_location->LocName());
  Files().Replace(FilePath(_location->LocName()), CaptureCurrentState().ToJson().Dump());
}

std::optional<SaveLocData> StateSaver::LoadState() const {
  PrepareDirectoryAndFile(_location->LocName());
  const std::string path = FilePath(_location->LocName());
  const std::string text = Files().Read(path).value_or("");
  if (text.size() < kShortestSnapshot) return std::nullopt;
  // Text that does not parse is logged and then treated like an empty file, so the scene stays as
  // it was loaded.
  if (const auto json = Json::Parse(text)) return SaveLocData::FromJson(*json);
  Log::Warning("{} is damaged", path);
  return std::nullopt;
}

void StateSaver::ApplySavedState() const {
  const auto data = LoadState();
  if (!data) return;
  // The list is complete before the first object changes, so switching objects on or off does not
  // disturb the walk.
  for (const auto& [key, node] : KeyedObjects(_location->node)) {
    Log::Info("tr == null: {}", !node);
    Log::Info("data == null: {}", !data);
    Log::Info("(data.itemState): {}", data->itemState.empty());
    // An object without an entry keeps the state that the scene gave it, and an entry without an
    // object is passed over.
    if (const auto state = data->itemState.find(key); state != data->itemState.end()) Restore(*node, state->second);
  }
}

}  // namespace location
