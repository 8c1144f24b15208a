/*
 * Turns a click on a key into the character at the same index of the key map and sends it to
 * listeners; it stores no text itself.
 */
#include "story/06_forensic/keyboard.h"

namespace story::forensic {

void Keyboard::Describe(Type<Keyboard>& type) {
  using Self = Keyboard;
  type.Required("keys", &Self::keys).Field("clickSound", &Self::clickSound);
  type.Handler("BackspaceClicked", &Self::BackspaceClicked).Check(&Self::CheckSetUp);
}
REGISTER_COMPONENT(Keyboard);

void Keyboard::CheckSetUp() const {
  // Fewer keys than characters are allowed; a key beyond the map would have nothing to type.
  Require(keys.size() <= KeyboarMap().size(), fmt::format("the key map has room for {} keys", KeyboarMap().size()));
}

void Keyboard::OnFirstFrame() {
  for (int index = 0; index < std::ssize(keys); ++index) {
    // The index is captured by value, so each key keeps its own: key 0 gives q and key 10 gives a.
    keys[index]->OnClicked.Add(this, [this, index] { KeyClicked(index); });
  }
}

void Keyboard::KeyClicked(int index) {
  const std::string_view map = KeyboarMap();
  if (index < 0 || index >= std::ssize(keys) || index >= std::ssize(map)) return;
  SoundManager::PlaySound(clickSound);
  OnCharClicked.Invoke(map[index]);
}

void Keyboard::BackspaceClicked() {
  SoundManager::PlaySound(clickSound);
  OnBackClicked.Invoke();
}

}  // namespace story::forensic
