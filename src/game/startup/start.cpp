#include "game/startup/start.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/world.h"

namespace game {

void Start() {
  const auto backdrop = engine::World::Create("Backdrop")->Add<engine::SpriteRenderer>();
  backdrop->fill = {15, 20};
  backdrop->color = {0.2f, 0.15f, 0.27f, 1};
}

}  // namespace game
