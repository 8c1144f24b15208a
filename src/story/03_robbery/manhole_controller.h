#pragma once

#include "location/hints/hint_steps.h"

namespace story::robbery {

using namespace location;

/// The manhole by the kerb, whose lid the lock pick can lever up. Once it is open a tap looks down it.
class ManholeController : public Behaviour {
 public:
  static void Describe(Type<ManholeController>& type);

  void OnLidToolDrag();
  /// Only once it is open.
  void OnManholeClick();
  /// After a restart: open, at once.
  void SetLidOpenedState();

  bool IsOpened() const { return _isOpened; }

 private:
  Ref<Node> manholeLid, manholeLidTool;
  Ref<Node> manholeZoomState;
  SoundInfo manholeOpenSoundInfo;
  Ref<HintStepTracker> turtleHintStepTracker;

  bool _isOpened = false;
  Vec3 _finalLidPos{-2.6f, -6.68f, 0};
};

}  // namespace story::robbery
