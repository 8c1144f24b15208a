#pragma once

#include "location/screens/ways_out.h"
#include "location/talk/walkie_talkie.h"
#include "story/04_mystery_begins/text_data_mystery_begins.h"

namespace story::mystery_begins {

using namespace location;

/// The first call to the Sheriff, in two halves of the screen that a line divides: it slides in while his phone rings,
/// and sweeps on across when they hang up.
class CallController : public Behaviour {
 public:
  static void Describe(Type<CallController>& type);

  void StartCall();
  /// The Sheriff picks up. Only the first press counts.
  void OnCallAnswer();

  bool IsAnswered() const { return isAnswered; }

  /// When the line has swept out of view.
  Event<> callEndAction;

 private:
  static constexpr float SLIDE_ANIM_DUR = 2.0f;
  static constexpr float OUTSIDE_POS = 15.0f;

  Routine Answer();
  Routine EndCall();
  void RingMarks();

  Ref<Node> lineTr;
  Ref<Node> halfScreenTr;
  Ref<Node> shiftedScreenTr;
  Ref<SpriteRenderer> fullScreenSr;
  Ref<Node> callRingLinesTr;
  Ref<TextData_MysteryBegins> textData;
  Ref<WalkieTalkieLocService> walkieTalkieServ;
  SoundInfo phoneRingSoundInfo;
  AudioHandle ringAudio;
  WaysOutHold hold;
  bool isAnswered = false;
};

}  // namespace story::mystery_begins
