#pragma once

namespace game {

/// A picture of the bottom bar that can be tapped for a hint.
class IUIItemClickable {
 public:
  virtual ~IUIItemClickable() = default;
  /// Its row of hints: a hidden object's index, or for the clue the number of hidden objects.
  virtual int GetItemIndex() const = 0;
  virtual void ClickOnItem() = 0;
  /// Whether it is the clue.
  virtual bool IsLastElement() const = 0;
};

}  // namespace game
