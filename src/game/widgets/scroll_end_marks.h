#pragma once

#include "engine/ui/scroll_view.h"
#include "game/game_base.h"

namespace game {

/// A mark at each end of a scroll view beyond which there is more to see, so that a row that runs on past the edge of
/// the window says so. A tap on a mark scrolls most of a view's width that way.
class ScrollEndMarks : public Behaviour {
 public:
  static void Describe(Type<ScrollEndMarks>& type);

  void ScrollBack() { ScrollBy(-1); }
  void ScrollOn() { ScrollBy(1); }

  Ref<ScrollView> scrollView;
  /// Shown while there is more before the first thing in view, and after the last.
  Ref<Node> back, on;

 private:
  void OnFrameEnd() override;
  void ScrollBy(float pages);
  /// A view's width in scroll values, or 0 when the content fits.
  float Page() const;

  Tween scrolling;
};

}  // namespace game
