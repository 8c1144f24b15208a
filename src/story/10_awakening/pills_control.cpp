/*
 * Tracks which pills lie in their own slots as bits of one integer and ends the game when it
 * equals the win mask. Touching a pill clears its bit and dropping it in the right slot sets it,
 * so both handlers are needed to keep the state true. A skip replays the same touches pill by
 * pill.
 */
#include "story/10_awakening/pills_control.h"

namespace story::awakening {

namespace {

// Puts the lowest bit in first and each higher one before it: 5 gives "1", "01", "101". Zero never
// enters the loop and gives "0".
std::string Binary(int bits) {
  std::string text;
  for (; bits > 0; bits >>= 1) text.insert(text.begin(), bits & 1 ? '1' : '0');
  return text.empty() ? "0" : text;
}

}  // namespace

void PillsControl::Describe(Type<PillsControl>& type) {
  using Self = PillsControl;
  type.Required("pills", &Self::pills).Required("slots", &Self::slots);
  type.Required("miniGame", &Self::miniGame).Required("miniGameUI", &Self::miniGameUI);
  type.Field("OnGameFinished", &Self::OnGameFinished);
  // Ids stop at 30 so that the shifted bit stays below the sign bit of an int. SkipRoutine
  // dereferences the slot it finds without a test and relies on the second requirement.
  type.Check([](Self& self) {
    for (int i = 0; i < std::ssize(self.pills); ++i) {
      const int id = self.pills.at(i)->itemID;
      Require(id >= 0 && id < 31, "a pill's id is its bit, from 0");
      Require(std::ranges::any_of(self.slots, [id](const auto& slot) { return slot->slotID == id; }),
              fmt::format("pill {} has no slot of its id", id));
    }
  });
}
REGISTER_COMPONENT(PillsControl);

void PillsControl::OnFirstFrame() {
  for (int i = 0; i < std::ssize(pills); ++i) {
    // Three pills give 1 | 2 | 4 = 7. The state sets its bits by itemID, so it reaches 7 with the
    // ids 0, 1 and 2.
    _winMask |= 1 << i;
    const Ref<ItemDragToSlots> pill = pills.at(i);
    pill->OnItemDroppedOnSlot.Add(this, &PillsControl::OnPillDropped);
    pill->OnTouchedDown.Add(this, [this, pill] { OnPillTouched(pill); });
  }
  _curState = 0;
  miniGameUI->OnSkipClicked.Add(this, &PillsControl::Skip);
}

// With state 7, touching pill 1 leaves 5. A drop in a wrong slot can therefore leave the bit
// alone.
void PillsControl::OnPillTouched(Ref<ItemDragToSlots> pill) { _curState &= ~(1 << pill->itemID); }

void PillsControl::OnPillDropped(Ref<ItemDragToSlots> pill) {
  if (pill->curSlot && pill->curSlot->slotID == pill->itemID) _curState |= 1 << pill->itemID;
  Log::Info("_curState: {}, winMask: {}", Binary(_curState), Binary(_winMask));
  if (_curState != _winMask) return;
  // The pills are locked before the event, so its listeners find them already fixed.
  for (const auto& each : pills) each->EnableInteraction(false);
  OnGameFinished.Invoke();
}

Routine PillsControl::SkipRoutine() {
  miniGame->EnableCloseGameBlocker(true);
  miniGame->EnableMiniGameInteraction(false);
  for (const auto& pill : pills) pill->ResetAtSpawnPos();
  // Every pill is off its slot now, so none counts as in place: one left over from before would end the game early.
  _curState = 0;
  co_await NextFrame();
  for (const auto& pill : pills) {
    const auto slot = std::ranges::find_if(slots, [&](const auto& each) { return each->slotID == pill->itemID; });
    const Vec3 from = pill->node->Position();
    pill->TouchDown(from);
    co_await tween::Move(pill->node, Vec2((*slot)->node->Position()), kSkipFlight).From(from);
    pill->TouchUp(true);
    co_await Seconds(kSkipPause);
  }
  miniGame->EnableCloseGameBlocker(false);
  miniGame->EnableMiniGameInteraction(true);
}

}  // namespace story::awakening
