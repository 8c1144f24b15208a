#pragma once

#include "core/narrative/voiced/gesture_detectors.h"
#include "engine/text/label.h"

namespace core {

/// Lets the player drag a text that is too long for its bubble. A scroll bar shows while it is held. It listens to the
/// gesture detector on its own object.
class NarrativeCloud_Scroll : public Behaviour, public INarrativeScrollGestureEventsHandler {
 public:
  static void Describe(Type<NarrativeCloud_Scroll>& type);

  void TouchedDown(Vec2 mousePos) override;
  void Dragged(Vec2 mousePos) override;
  void TouchedUp() override;
  void UpdateScrollPointerPos();

  Event<> OnTouchedUp;
  /// Only for a press on a text that can scroll.
  Event<> OnTouchedDown;

 private:
  void OnCreated() override;

  Ref<Label> _text;
  Ref<Node> _scrollBg;
  Ref<Node> _scrollPointer;
  /// The thumb's local y at the top and at the bottom of the text. Left out, it runs the length of the bar.
  std::optional<float> _startPointerYPos, _endPointerYPos;

  float _prevPosY = 0;
  /// The range of the text's local y.
  Vec2 _initialTextLocalPos{0};
  float _boarderScrollDownY = 0;
  bool _canScroll = false;
};

}  // namespace core
