#include "engine/content/scenes.h"

#include "engine/content/builder.h"
#include "engine/scene/world.h"

namespace engine {

AssetLoad Scenes::Load(const std::string& name) {
  Get().pendingName = name;
  return Get().pending = Assets::Load(name);
}

AssetLoad Scenes::Load(int index) { return Load(Get().list.at(index)); }

Ref<Node> Scenes::StartApplication(const Template& source) {
  Builder builder(source.blueprint, {});
  World::KeepAcrossScenes(builder.Top());
  builder.Install(World::AppServices());
  return builder.Wake();
}

void Scenes::ChangeIfReady() {
  if (pendingName.empty() || !pending.IsDone()) return;
  const std::string name = std::exchange(pendingName, {});
  const AssetLoad load = std::exchange(pending, {});
  if (!load.Error().empty()) return Log::Write(LogLevel::Error, load.Error());

  World::Get().ClearScene();
  current = name;
  Guarded([&] {
    Builder builder(load.Result().blueprint, {});
    builder.Install(World::SceneServices());
    builder.Wake();
  });
}

}  // namespace engine
