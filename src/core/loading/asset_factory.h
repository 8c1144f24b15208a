#pragma once

#include "core/loading/loadable.h"
#include "core/loading/loading_screen_controller.h"

namespace core {

/// Makes objects on demand from the key of their template: locations, maps, dialogs, effects.
///
///     assets.LoadAsset<Map>(key, {this, [this](Ref<Map> map, const std::string& error) { ... }});
///
/// The callback runs once, in a later frame, with the new object's component or with an error. The object is at the top
/// of the scene. When the callback's owner is gone by then, no object is made.
class AssetFactory : public Object {
 public:
  template <class T>
  using Loaded = Callback<Ref<T>, const std::string&>;

  ~AssetFactory() override;
  void Construct(LoadingScreenController& loadingScreenController);

  template <class T>
  void LoadAsset(const std::string& key, Loaded<T> onAssetLoaded) {
    StartRoutine(Load(RequestFor<T>(key, std::move(onAssetLoaded)), /*behindScreen=*/false));
  }

  /// The screen is hidden again before the callback runs. Giving the object its parent is left to the callback.
  template <class T>
  void LoadAssetWithLoadingScreen(const std::string& key, Loaded<T> onAssetLoaded, Ref<Node> /*parent*/ = {}) {
    StartRoutine(Load(RequestFor<T>(key, std::move(onAssetLoaded)), /*behindScreen=*/true));
  }

  /// Destroys an object that was made here from that key, and lets go of its template. Ignores any other.
  void ReleaseAsset(const std::string& key, Ref<Node> go);

 private:
  /// A call with the component's type erased.
  struct Request {
    std::string key;
    std::string typeName;
    std::function<bool(const Node&)> hasComponent;
    std::function<bool()> isAbandoned;
    std::function<void(Ref<Node>, const std::string&)> answer;
  };
  struct Registration {
    std::string key;
    Ref<Node> instance;
    std::shared_ptr<AddressableAssetsProvider> provider;
  };

  template <class T>
  static Request RequestFor(const std::string& key, Loaded<T> callback) {
    return {key, ShortName(typeid(T)), [](const Node& node) { return bool(node.Get<T>()); },
            [callback, wasSet = bool(callback)] { return wasSet && !callback; },
            [callback](Ref<Node> node, const std::string& error) { callback(node ? node->Get<T>() : nullptr, error); }};
  }

  Routine Load(Request request, bool behindScreen);
  void OnAssetLoaded(const Request& request, std::shared_ptr<AddressableAssetsProvider> provider);
  static std::string GetKeyForDictionary(const std::string& key, int instanceId);

  Ref<LoadingScreenController> _loadingScreenController;
  std::map<std::string, Registration> loadedAssets;
  int lastInstanceId = 0;
  int loadsBehindScreen = 0;
};

}  // namespace core
