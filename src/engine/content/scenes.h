#pragma once

#include <string>
#include <vector>

#include "engine/content/assets.h"

namespace engine {

/// A scene is a template that replaces everything but the objects kept across scenes. The scene's `Installer`s bind its
/// services before anything in it is injected.
class Scenes : public Module<Scenes> {
 public:
  /// The change happens at the end of the frame after the one in which the load is done. A failure is logged and keeps
  /// the old scene.
  static AssetLoad Load(const std::string& name);
  static AssetLoad Load(int index);
  /// The scenes that have an index, in its order.
  static void SetList(std::vector<std::string> names) { Get().list = std::move(names); }

  static const std::string& CurrentName() { return Get().current; }
  static bool IsLoading() { return !Get().pendingName.empty(); }

  /// Builds the objects that last as long as the application. Their `Installer`s bind the application's services.
  static Ref<Node> StartApplication(const Template& source);

  void ChangeIfReady();

 private:
  std::vector<std::string> list;
  std::string current;
  std::string pendingName;
  AssetLoad pending;
  /// The current scene's, whose pages for what it shows later may still be on their way.
  AssetLoad shown;
  /// The load is done, and the change waits for the next frame.
  bool isDue = false;
};

}  // namespace engine
