#pragma once

#include "core/narrative/narrative_provider.h"
#include "location/items/item_def_drag.h"
#include "location/texts/editor_text.h"

namespace location {

/// Answers a wrong try at the item beside it with a thought of the main character, or where there is none with the
/// wrong-gesture sound.
class ItemRemarks : public Component {
 public:
  static void Describe(Type<ItemRemarks>& type);
  void Construct(NarrativeProvider& provider) { narrativeProvider = provider; }

  /// A tap on an item that wants another gesture, or a swipe or a turn the wrong way.
  EditorText tapped;
  /// A drop elsewhere than on the target; and on it while a condition fails, for which `missed` stands in.
  EditorText missed;
  EditorText tooSoon;
  /// For a belt item: when it has been combined, and in place of `missed` from then on.
  EditorText merged;
  EditorText missedMerged;

 private:
  void Attach();
  void OnTapped();
  void OnSwiped(SwipeDirection direction);
  void OnDropFailed();
  void OnCombined();
  void Answer(const EditorText& line);

  Ref<NarrativeProvider> narrativeProvider;
  Ref<ItemDefDrag> drag;
  bool wasOnTarget = false;
};

}  // namespace location
