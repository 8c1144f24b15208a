#pragma once

#include "game/game_base.h"

namespace game {

/// Shows which of a carousel's cards is in the middle.
class PageIndicator : public Behaviour {
 public:
  virtual void Setup(int elementCount) = 0;
  /// May come before `Setup`.
  virtual void SetActiveIndex(int index) = 0;
};

class ClickablePageIndicator : public PageIndicator {
 public:
  Event<int> ElementClicked;
};

}  // namespace game
