/*
 * Sets the scene list, whose order gives the indices, starts the application and loads scene 0,
 * StartScene.
 */
#include "game/startup/start.h"

#include "core/debug/debug_data.h"
#include "engine/content/scenes.h"

namespace game {

void Start() {
  using namespace engine;
  core::DebugDataContainer::Reset();
  Scenes::SetList({"StartScene", "IntroScene", "MainScene"});
  Scenes::StartApplication(Template::Named("Application"));
  Scenes::Load(0);
}

}  // namespace game
