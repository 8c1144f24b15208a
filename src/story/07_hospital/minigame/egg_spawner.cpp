/*
 * Releases copies of the template egg while the game runs. OnFrame measures the wait since the
 * last release, and the delivery and crash reports lower the count that can cut this wait short.
 */
#include "story/07_hospital/minigame/egg_spawner.h"

namespace story::hospital {

void EggSpawner::Describe(Type<EggSpawner>& type) {
  using Self = EggSpawner;
  type.Required("_parent", &Self::_parent).Required("_eggPrefab", &Self::_eggPrefab);
  // Stop destroys every child of the parent, which would include the template.
  type.Check([](Self& self) { Require(!self._eggPrefab->IsInside(*self._parent), "the template must lie apart"); });
}
REGISTER_COMPONENT(EggSpawner);

void EggSpawner::OnFirstFrame() { StartRoutine(TakeStartPosition()); }

Routine EggSpawner::TakeStartPosition() {
  co_await NextFrame();
  _initialLocalPos = _eggPrefab->LocalPosition();
}

void EggSpawner::OnFrame() {
  if (!_gameStarted || _index >= kEggsPerGame) return;
  _time += Time::Delta();
  // The second egg follows the first after 0.1 seconds; the third waits 12.2, or less if both are
  // gone sooner.
  if (_time >= timings.at(_index) || (_index > 0 && _eggsCountInGameplay == 0)) {
    ++_index;
    Release();
    _time = 0;
  }
}

void EggSpawner::Release() {
  ++_eggsCountInGameplay;
  const Ref<Node> egg = Clone(_eggPrefab, _parent);
  egg->SetLocalPosition(_initialLocalPos);
  egg->SetActive(true);
}

void EggSpawner::Stop() {
  _gameStarted = false;
  _time = 0;
  _index = 0;
  _eggsCountInGameplay = 0;
  for (const auto& egg : _parent->Children()) egg->Destroy();
}

}  // namespace story::hospital
