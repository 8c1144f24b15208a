#include "engine/content/scenes.h"

#include "engine/content/builder.h"
#include "engine/draw/texture.h"
#include "engine/scene/world.h"

namespace engine {

AssetLoad Scenes::Load(const std::string& name) {
  Get().pendingName = name;
  Get().isDue = false;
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
  // Building a scene is the heaviest work that a frame may have, so the pages on their way leave it one of its own.
  if (!std::exchange(isDue, true)) return Texture::GiveWay();
  isDue = false;
  const std::string name = std::exchange(pendingName, {});
  const AssetLoad load = std::exchange(pending, {});
  if (!load.Error().empty()) return Log::Write(LogLevel::Error, load.Error());

  World::Get().ClearScene();
  current = name;
  shown = load;
  Guarded([&] {
    Builder builder(load.Result().blueprint, {});
    builder.Install(World::SceneServices());
    builder.Wake();
  });
}

}  // namespace engine
