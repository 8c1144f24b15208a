#include "story/15_who_is_who/book_item_drag_to_slot.h"

namespace story::who_is_who {

void BookItemDragToSlot::Describe(Type<BookItemDragToSlot>& type) { type.Base<ItemDragToSlots>(); }
REGISTER_COMPONENT(BookItemDragToSlot);

void BookItemDragToSlot::InitializeToSlot(Ref<Location> loc, Ref<DragSlot> slot) {
  initialSlot = slot;
  setInitialSlots = true;
  node->SetPosition(Vec2(slot->node->Position()));
  Initialize(loc);
  // An earlier initialization may have taken another home and left it out of every slot.
  spawnPos = node->Position();
  curSlot = curSlotDisplay = slot;
  slot->item = this;
}

}  // namespace story::who_is_who
