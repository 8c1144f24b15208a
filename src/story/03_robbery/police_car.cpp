/*
 * Drives a siren and a crank window that share no state. EnableSirene and OnEnabled both lead to
 * StartSiren, which plays the sound and starts the Siren routine that alternates the two lamps.
 * HasSirenCollected guards both of those entries and the routine's loop, so a taken lamp ends the
 * siren for good. The window's place is computed from the crank that was clicked, between a
 * remembered start and the final position.
 */
#include "story/03_robbery/police_car.h"

#include "location/finding/findable.h"

namespace story::robbery {

void PoliceCar::Describe(Type<PoliceCar>& type) {
  using Self = PoliceCar;
  type.Required("_redSirenFindable", &Self::_redSirenFindable).Required("_blueSiren", &Self::_blueSiren);
  type.Required("_sirenDefClick", &Self::_sirenDefClick).Required("_windowCranks", &Self::_windowCranks);
  type.Required("_window", &Self::_window).Field("_windowFinalPos", &Self::_windowFinalPos);
  type.Field("sirenSoundInfo", &Self::sirenSoundInfo).Field("windowSoundInfo", &Self::windowSoundInfo);
  type.Handler("EnableSirene", &Self::EnableSirene).Handler("OnSirenCollected", &Self::OnSirenCollected);
  type.Handler("OnWindowCrankClick", &Self::OnWindowCrankClick)
      .Handler("SetWindowOnLastPos", &Self::SetWindowOnLastPos);
  type.Bool("IsSirenRunning", &Self::IsSirenRunning).Bool("IsWindowDown", &Self::IsWindowDown);
  type.Check([](Self& self) { Require(!self._windowCranks.empty(), "the window needs a crank"); });
}
REGISTER_COMPONENT(PoliceCar);

void PoliceCar::OnFirstFrame() {
  // A restart may have put the window down before the street was first seen.
  if (!_windowStartPos) _windowStartPos = Vec2(_window->LocalPosition());
}

bool PoliceCar::HasSirenCollected() const {
  // After a restart the lamp is simply gone: nobody tells the car.
  return _hasSirenCollected || (_sirenDefClick->findable && _sirenDefClick->findable->IsFound());
}

void PoliceCar::EnableSirene() {
  if (HasSirenCollected() || _isSirenOn) return;
  StartSiren();
}

void PoliceCar::StartSiren() {
  // The handle is about to be overwritten, and after that nothing here could stop the earlier
  // sound.
  _sirenAudio.Stop();
  _sirenAudio = SoundManager::PlaySound(sirenSoundInfo);
  _needToRestart = false;
  _isSirenOn = true;
  _sirenRoutine = StartRoutine(Siren());
}

Routine PoliceCar::Siren() {
  // One round lasts 4 seconds: 2 of blue, when the red lamp cannot be taken, then 2 of red, when
  // it can. The condition is read only between rounds, so OnSirenCollected has to stop the routine
  // itself.
  while (!HasSirenCollected()) {
    EnableRedSiren(false);
    Pulse(_blueSiren);
    co_await Seconds(kPhaseSeconds);
    EnableRedSiren(true);
    Pulse(_redSirenFindable);
    co_await Seconds(kPhaseSeconds);
  }
}

void PoliceCar::Pulse(Ref<SpriteRenderer> lamp) {
  tween::Kill(lamp);
  // Two loops of 1 second, up and back down, fill the 2-second phase, so a lamp is dark again when
  // the other one starts.
  tween::Fade(lamp, 1, kPulseSeconds).From(0).Loops(2, LoopType::Yoyo);
}

void PoliceCar::EnableRedSiren(bool enable) {
  if (_sirenDefClick->IsInitialized) _sirenDefClick->EnableInteraction(enable);
}

void PoliceCar::OnSirenCollected() {
  _sirenAudio.Stop();
  _hasSirenCollected = true;
  _isSirenOn = false;
  _needToRestart = false;
  _sirenRoutine.Stop();
  tween::Kill(_blueSiren);
  _blueSiren->node->SetActive(false);
}

void PoliceCar::OnDisabled() {
  if (!_isSirenOn || HasSirenCollected()) return;
  _sirenAudio.Stop();
  _sirenRoutine.Stop();
  EnableRedSiren(false);
  // _isSirenOn stays true while the car is disabled, so EnableSirene does nothing then, and
  // OnEnabled starts the siren again.
  _needToRestart = true;
}

void PoliceCar::OnEnabled() {
  if (_needToRestart && !HasSirenCollected()) StartSiren();
}

void PoliceCar::OnWindowCrankClick(int index) {
  const int cranks = static_cast<int>(_windowCranks.size());
  if (index < 0 || index >= cranks) return;
  if (!_windowStartPos) _windowStartPos = Vec2(_window->LocalPosition());
  SoundManager::PlaySound(windowSoundInfo);
  _windowCranks.at(index)->SetActive(false);
  // The next crank wraps round: with 4 cranks, a click on 3 shows 0. A single crank is hidden and
  // shown again at once, which is why hiding comes first.
  _windowCranks.at((index + 1) % cranks)->SetActive(true);
  // With 4 cranks, index 0 gives 0.25 and index 3 gives 1, which counts as down.
  const float share = std::clamp(static_cast<float>(index + 1) / static_cast<float>(cranks), 0.0f, 1.0f);
  _window->SetLocalPosition(Vec3(WindowPosAt(share), 0));
  _isWindowDown = share >= 1;
}

void PoliceCar::SetWindowOnLastPos() {
  // The start must be kept before the window moves, or OnFirstFrame would take the final position
  // for it.
  if (!_windowStartPos) _windowStartPos = Vec2(_window->LocalPosition());
  _window->SetLocalPosition(Vec3(_windowFinalPos, 0));
  _isWindowDown = true;
}

bool PoliceCar::IsWindowDown() const { return _isWindowDown; }

Vec2 PoliceCar::WindowPosAt(float share) const {
  // The start position must already be set here; OnWindowCrankClick sees to that before it calls.
  return *_windowStartPos + (_windowFinalPos - *_windowStartPos) * share;
}

}  // namespace story::robbery
