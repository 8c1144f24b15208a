/*
 * Turns a push into a jump of the needle, followed by a steady slide back to where it started.
 * Both the jump and the slide go through UpdateLights, which works out lights, sound and the
 * hidden object from the needle's position alone. A skip sets a flag that makes later pushes do
 * nothing.
 */
#include "story/08_radio_station/microphone_control.h"

namespace story::radio_station {

void MicrophoneControl::Describe(Type<MicrophoneControl>& type) {
  using Self = MicrophoneControl;
  type.Required("_findable", &Self::_findable).Required("_miniGame", &Self::_miniGame);
  type.Required("_powerBtn", &Self::_powerBtn).Required("_lights", &Self::_lights);
  type.Required("_positions", &Self::_positions).Required("_arrow", &Self::_arrow);
  type.Field("_highLevelSound", &Self::_highLevelSound).Field("offsetFromClick", &Self::offsetFromClick);
  type.Field("_maxRightXPosition", &Self::_maxRightXPosition).Field("_returnSpeed", &Self::_returnSpeed);
  type.Handler("Clicked", &Self::Clicked).Bool("IsSkipped", &Self::IsSkipped);
}
REGISTER_COMPONENT(MicrophoneControl);

void MicrophoneControl::OnFirstFrame() {
  _initialLocalPosition = _arrow->LocalPosition();
  _miniGame->UI()->OnSkipClicked.Add(this, &MicrophoneControl::Skip);
}

void MicrophoneControl::Clicked() {
  if (_skiped) return;
  // The earlier slide has to end before the needle jumps, or it would go on pulling the needle
  // down from its old path.
  _moveBackTween.Kill();
  const Vec3 at = _arrow->LocalPosition();
  // With the default values, a push from 0.3 lands on 0.8, while one from 0.9 would reach 1.4,
  // past 1.12, and is set to the top instead.
  _arrow->SetLocalPosition(at.x + offsetFromClick.x <= _maxRightXPosition ? at + offsetFromClick : TopPosition());
  UpdateLights();

  // Time follows from distance, so the needle sinks at one pace from any height: 0.5 units at 0.1
  // a second take 5 seconds.
  const float seconds = glm::distance(_arrow->LocalPosition(), _initialLocalPosition) / _returnSpeed;
  _moveBackTween = tween::LocalMove(_arrow, _initialLocalPosition, seconds)
                       .Ease(Ease::Linear)
                       .OnUpdate(this, &MicrophoneControl::UpdateLights);
}

void MicrophoneControl::UpdateLights() {
  if (_positions.size() != _lights.size()) {
    Log::Warning("The 'Positions' and 'Lights' arrays must be the same size.");
    return;
  }
  const float x = _arrow->LocalPosition().x;
  for (size_t i = 0; i < _lights.size(); ++i) {
    // A needle exactly on a threshold counts as having reached it.
    const bool isOn = x >= _positions[i]->LocalPosition().x;
    _lights[i]->SetActive(isOn);
    if (i + 1 == _lights.size() && isOn) {
      // Once shaken loose it stays out for the taking, as the needle sinks back.
      _findable->SetActive(true);
      if (_highLevelSound && !_highLevelSound->IsPlaying()) _highLevelSound->PlayClip();
    } else if (!isOn && _highLevelSound && _highLevelSound->IsPlaying()) {
      _highLevelSound->StopClip();
    }
  }
}

void MicrophoneControl::Skip() {
  _powerBtn->clicked();
  _miniGame->EnableMiniGameInteraction(false);
  tween::LocalMove(_arrow, TopPosition(), kSkipSeconds)
      .Ease(Ease::Linear)
      .OnUpdate(this, &MicrophoneControl::UpdateLights);
  _skiped = true;
  _moveBackTween.Kill();
  _miniGame->PlayMiniGameWinAnimation(Action(), true);
}

}  // namespace story::radio_station
