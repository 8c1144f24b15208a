#pragma once

#include "location/location_base.h"

namespace story::mystery_begins {

using namespace location;

/// The taped box in Phil's room. The cutter slits the tape, and the box falls open on a walkie-talkie.
class WalkieTalkieControl : public Behaviour {
 public:
  static void Describe(Type<WalkieTalkieControl>& type);

  void OnCutterDrag();
  /// As after the cut, at once and quietly.
  void SetOpenedState();

 private:
  void ShowOpened();

  Ref<Node> boxOpenRight;
  Ref<Node> boxOpenLeft;
  Ref<Node> boxClosed;
  Ref<Node> walkieTalkie;
  Ref<Node> cutterAnimTr;
  Ref<Node> animFinalPos;
  SoundInfo cutterSoundInfo;
};

}  // namespace story::mystery_begins
