/*
 * Loads either a template, which stays held until it is released, or a scene, changed to on a
 * signal or straight away.
 */
#include "core/loading/loadable.h"

#include "engine/content/scenes.h"

namespace core {

Routine AddressableAssetsProvider::Load(Callback<float> onProgressChanged, Signal waitUntilCondition) {
  const AssetLoad load = handle = Assets::Load(assetKey);
  for (bool nearlyDone = false; !nearlyDone;) {
    // A load that has failed gets no further.
    nearlyDone = load.Progress() >= 0.99f || load.IsDone();
    onProgressChanged(load.Progress());
    co_await Seconds(0.1);
  }
  co_await waitUntilCondition;
  // The loop can end at 0.99, before the load is done, so the result is read only after this.
  co_await load;

  if (load.Error().empty()) loaded = load.Result();
  OnLoaded.Invoke(load, load.Error());
}

void AddressableAssetsProvider::ReleaseAsset() {
  // Makes a second release, or one after a failed load, do nothing.
  if (!loaded) return;
  loaded = {};
  handle.Release();
}

Routine SceneLoader::Load(Callback<float> onProgressChanged, Signal waitUntilCondition) {
  const AssetLoad heldBack = Assets::Load(sceneName);
  onProgressChanged(1);
  co_await waitUntilCondition;
  Scenes::Load(sceneName);
}

Routine KeyedSceneLoader::Load(Callback<float> onProgressChanged, Signal) {
  onProgressChanged(1);
  co_await Scenes::Load(sceneName);
}

}  // namespace core
