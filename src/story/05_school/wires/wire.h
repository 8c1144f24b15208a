#pragma once

#include "location/location_base.h"

namespace story::school {

using namespace location;

/// The colours of the alarm's wires. The numbers are part of the names.
enum class WireColor : int32_t { Red_67 = 0, Blue_17 = 1, Blue_82 = 2, Green_33 = 3, Purple_45 = 4 };
ENUM_NAMES(WireColor, Red_67, Blue_17, Blue_82, Green_33, Purple_45)

/// One wire of the alarm's box: whole, lit under the pliers, or cut.
class Wire : public Behaviour {
 public:
  static void Describe(Type<Wire>& type);

  void Init(bool isCorrectWire);
  /// A cut wire stays as it is.
  void SetHighlight(bool isHighlighted);
  /// Returns whether it was one of the right ones.
  bool Cut();
  void ResetWire();

  bool IsCut() const { return isCut; }
  bool IsCorrectWire() const { return _isCorrectWire; }

  WireColor wireColor = WireColor::Red_67;
  /// Where the pliers' jaws go to cut it.
  Ref<Node> cutPoint;

 private:
  Sprite normalSprite, highlightedSprite, cutSprite;
  int highlightSortOrder = 50;
  Ref<SpriteRenderer> spriteRenderer;
  bool isCut = false;
  SortingLayer originSortName = SortingLayer::Default;
  int originSortOrder = 0;
  bool _isCorrectWire = false;
};

}  // namespace story::school
