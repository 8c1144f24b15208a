#pragma once

#include "core/core.h"
#include "engine/content/assets.h"

namespace core {

/// Something that a loading screen can wait for.
class ILoadable {
 public:
  virtual ~ILoadable() = default;
  /// Reports progress from 0 to 1, and does not finish before `waitUntilCondition` is raised.
  virtual Routine Load(Callback<float> onProgressChanged, Signal waitUntilCondition) = 0;

  /// With what went wrong, or an empty text.
  Event<const AssetLoad&, const std::string&> OnLoaded;
};

/// Loads one template by its key, and keeps it loaded.
class AddressableAssetsProvider : public Object, public ILoadable {
 public:
  explicit AddressableAssetsProvider(std::string assetKey) : assetKey(std::move(assetKey)) {}

  Routine Load(Callback<float> onProgressChanged, Signal waitUntilCondition) override;
  void ReleaseAsset();

  /// Empty until a load has succeeded.
  const Template& loadedObject() const { return loaded; }

 private:
  std::string assetKey;
  AssetLoad handle;
  Template loaded;
};

/// Loads a scene at once, and changes to it when the condition is raised. Does not raise `OnLoaded`.
class SceneLoader : public Object, public ILoadable {
 public:
  explicit SceneLoader(std::string sceneName) : sceneName(std::move(sceneName)) {}
  Routine Load(Callback<float> onProgressChanged, Signal waitUntilCondition) override;

 private:
  std::string sceneName;
};

/// Changes to a scene as soon as it is loaded, whatever the condition. Does not raise `OnLoaded`.
class KeyedSceneLoader : public Object, public ILoadable {
 public:
  explicit KeyedSceneLoader(std::string sceneName) : sceneName(std::move(sceneName)) {}
  Routine Load(Callback<float> onProgressChanged, Signal waitUntilCondition) override;

 private:
  std::string sceneName;
};

}  // namespace core
