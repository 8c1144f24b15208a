#pragma once

#include "core/narrative/narrative_provider.h"
#include "location/gestures/click_catcher.h"
#include "location/location_base.h"

namespace story::awakening {

using namespace location;

/// Degrees clockwise from the start to the end of a dial, more than none and at most a whole turn.
float GaugeSweep(float startAngle, float endAngle);

/// The old man's blood-pressure gauge: five squeezes of the bulb pump the needle up, and the valve lets it back down in
/// eighteen steps. While the needle moves the player stays at the gauge, so that no step is left half done.
class AppleControl : public Behaviour {
 public:
  static void Describe(Type<AppleControl>& type);
  void Constr(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  void ClickBulb();
  void ClickValve();

  bool IsAnimating() const { return _isAnimating; }
  float BulbAngleStep() const { return _bulbAngleStep; }

  static constexpr int BulbClicksCount = 5;
  static constexpr int ValveClicksCount = 18;

  Ref<Node> arrow;
  Ref<ClickCatcher> bulb;
  Ref<ClickCatcher> valve;
  SoundInfo bulbPressSound;
  float arrowStartAngle = 0;
  float arrowEndAngle = 0;
  Ref<NarrativeCloud> oldManNarrativeCloud;
  Ref<Node> location;
  Event<> OnPressureIncreased;
  Event<> OnPressureMeasured;

 private:
  void OnFirstFrame() override;
  void OnDisabled() override;
  Routine PressureArrowAnim(float step, float dur, Ease ease);
  Routine Release();

  bool _isAnimating = false;
  int _clickCounter = 0;
  float _bulbAngleStep = 0;
  float _valveAngleStep = 0;
  Ref<NarrativeProvider> _narrativeProvider;
};

}  // namespace story::awakening
