/*
 * Makes a click on the node's button play the component's clip.
 */
#include "core/sound/button_sound.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"

namespace core {

using namespace engine;

void ButtonSound::Describe(Type<ButtonSound>& type) {
  type.Needs<Button>().Required("clip", &ButtonSound::clip).Shorthand("clip");
  type.AfterLoad([](ButtonSound& sound) {
    // The clip is read at each click, so a later change takes effect.
    sound.node->Get<Button>()->onClick.Add(&sound, [&sound] { SoundManager::PlaySound(sound.clip); });
  });
}
REGISTER_COMPONENT(ButtonSound);

}  // namespace core
