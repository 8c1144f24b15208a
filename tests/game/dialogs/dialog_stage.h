/*
 * Sets up the dialog service together with text and analytics services, and gives dialog tests
 * their lookups and waits. A test shows a dialog, awaits its opening by key, acts on it and awaits
 * its release. Close callbacks made by Count add to one shared counter.
 */
#pragma once

#include "engine/text/label.h"
#include "engine/text/locale.h"
#include "game/analytics/analytics_control.h"
#include "game/analytics/analytics_logger.h"
#include "game/dialogs/dialogs_manager.h"
#include "game/startup/game_general_texts.h"
#include "support/core_stage.h"

namespace test {

using namespace game;

/// The dialog service over the real templates.
class DialogStage : public CoreStage {
 public:
  DialogStage() {
    Container& scene = World::SceneServices();
    scene.Bind<GameGeneralTexts>();
    scene.Bind<DialogsManager>();
    scene.Bind<AnalyticsControl>();
    scene.Bind<AnalyticsLogger>();
    // Tests call static functions of the manager, so the service is asked for here.
    Service<DialogsManager>();
  }

  // A node that does not exist counts as not shown.
  static bool Shows(std::string_view path) {
    const Ref<Node> node = World::Find(path);
    return node && node->IsActiveInHierarchy();
  }
  static std::string TextOf(std::string_view path) { return Find<Label>(path)->Text(); }
  static const PartInfo& Chapter(GamePartType type) { return *Service<GameConfig>().GetPartInfo(type); }

  /// Until the dialog of that key has landed and takes input.
  void AwaitOpen(const std::string& key) {
    Require(WaitUntil([&] { return Shows(key) && !Shows(key + "/blocker"); }), key + " did not open");
  }
  void AwaitClosed(const std::string& key) {
    Require(WaitUntil([&] { return !World::Find(key); }), key + " was not released");
  }

  /// A close callback, which counts in `closings`.
  template <class T>
  DialogsManager::DialogCallback<T> Count() {
    return {this, [this](Ref<T>) { ++closings; }};
  }

  int closings = 0;
};

}  // namespace test
