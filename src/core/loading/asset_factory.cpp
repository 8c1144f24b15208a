/*
 * Loads a template by its key, makes an object from it, and answers the request with the object or
 * an error. Each request has a provider of its own, which Load drives with or without the loading
 * screen. OnAssetLoaded registers the new object together with that provider, and ReleaseAsset
 * looks up the pair to undo both. Construct has to run before any load that uses the screen.
 */
#include "core/loading/asset_factory.h"

namespace core {

AssetFactory::~AssetFactory() {
  // The screen outlasts the scene, and nobody else would take it down.
  if (loadsBehindScreen > 0 && _loadingScreenController) _loadingScreenController->HideLoadingScreen();
}

void AssetFactory::Construct(LoadingScreenController& loadingScreenController) {
  _loadingScreenController = loadingScreenController;
}

void AssetFactory::ReleaseAsset(const std::string& key, Ref<Node> go) {
  const auto entry = std::ranges::find_if(
      loadedAssets, [&](const auto& other) { return other.second.key == key && other.second.instance == go; });
  if (entry == loadedAssets.end()) return;
  entry->second.provider->ReleaseAsset();
  if (go) go->Destroy();
  loadedAssets.erase(entry);
}

Routine AssetFactory::Load(Request request, bool behindScreen) {
  const auto provider = std::make_shared<AddressableAssetsProvider>(request.key);
  const auto error = std::make_shared<std::string>();
  // The provider raises this before its own Load finishes, so the error is in place when the wait
  // below ends.
  provider->OnLoaded.Add(this, [error](const AssetLoad&, const std::string& problem) { *error = problem; });

  if (behindScreen) {
    ++loadsBehindScreen;
    _loadingScreenController->ShowLoadingScreen();
    co_await provider->Load({_loadingScreenController, &LoadingScreenController::SetLoadingProgress},
                            _loadingScreenController->WaitUntilProgressFinishes());
    --loadsBehindScreen;
    _loadingScreenController->HideLoadingScreen();
  } else {
    // A signal that is already raised, since there is no bar to wait for.
    const Signal atOnce;
    atOnce.Raise();
    co_await provider->Load({}, atOnce);
  }

  if (!error->empty()) {
    request.answer({}, *error);
  } else if (!request.isAbandoned()) {
    OnAssetLoaded(request, provider);
  }
}

void AssetFactory::OnAssetLoaded(const Request& request, std::shared_ptr<AddressableAssetsProvider> provider) {
  Ref<Node> instance;
  try {
    instance = Instantiate(provider->loadedObject());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  // A failed instantiation ends here too, with no instance; an object without the wanted component
  // is destroyed again before the error is reported.
  if (!instance || !request.hasComponent(*instance)) {
    if (instance) instance->Destroy();
    request.answer({}, fmt::format("Some dependencies issues or no component of type {} was found for the key {}",
                                   request.typeName, request.key));
    return;
  }

  // Effects destroy themselves and are never released.
  std::erase_if(loadedAssets, [](const auto& entry) { return !entry.second.instance; });
  // The number keeps objects of one key apart: "door" made twice gives "door_1" and "door_2".
  const std::string registration = GetKeyForDictionary(request.key, ++lastInstanceId);
  Log::Info("Loaded dic key: {}", registration);
  loadedAssets[registration] = {request.key, instance, std::move(provider)};
  // Comes after the registration, so the callback can already release the object.
  request.answer(instance, "");
}

std::string AssetFactory::GetKeyForDictionary(const std::string& key, int instanceId) {
  return fmt::format("{}_{}", key, instanceId);
}

}  // namespace core
