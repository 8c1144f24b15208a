/*
 * Spends a budget of random events in spells: `MayPlay` takes about one chance in three, and
 * `Finish` uses up the rest. `Plan` has to come first, because without it no events are left and
 * both do nothing.
 */
#include "playtest/monkey.h"

#include "engine/script.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kOneChanceIn = 3;

}  // namespace

void Monkey::Plan(int chances) {
  eventsLeft = device.options.monkeyEvents;
  // As only a third of the chances are taken, each spell is three times the even share. 300 events
  // over 50 chances give 300 * 3 / 50 = 18, and `MayPlay` then draws 1 to 36.
  spell = std::max(1, eventsLeft * kOneChanceIn / std::max(chances, 1));
}

bool Monkey::MayPlay() {
  if (eventsLeft == 0 || dice.Range(0, kOneChanceIn) != 0) return false;
  Play(std::min(eventsLeft, dice.Range(1, 2 * spell + 1)));
  return true;
}

bool Monkey::Finish() {
  if (eventsLeft == 0) return false;
  Play(eventsLeft);
  return true;
}

void Monkey::Play(int events) {
  device.Note(fmt::format("> {} random events", events));
  eventsLeft -= events;
  for (int event = 0; event < events; ++event) {
    Act();
    if (dice.Range(0, 2) == 0) device.Wait(dice.Range(0.0f, 0.6f));
    // The game is started again at once, so that the remaining events have something to act on.
    if (device.HasQuit()) device.Launch();
  }
}

// Half of the points lie on something, so that small things get their share.
Vec2 Monkey::AnyPoint() {
  if (const auto& colliders = Physics::Colliders(); !colliders.empty() && dice.Range(0, 2) == 0) {
    const Vec2 middle = ScreenMiddle(*colliders[dice.Range(0, static_cast<int>(colliders.size()))]->node);
    // A collider may lie off the screen; then a random point serves instead.
    if (Box{{}, Screen::Size()}.Contains(middle)) return middle;
  }
  return Screen::Size() * Vec2{dice.Range(0.0f, 1.0f), dice.Range(0.0f, 1.0f)};
}

void Monkey::Act() {
  const int roll = dice.Range(0, 100);
  if (roll < 62) return hands.Tap(AnyPoint(), 0);
  if (roll < 92) {
    hands.Press(AnyPoint());
    const Vec2 to = AnyPoint();
    hands.Slide(to, roll < 77 ? 0.1 : dice.Range(0.3f, 1.0f));
    return hands.Release();
  }
  if (roll < 96) return hands.HoldKey(static_cast<Key>(dice.Range(0, 5)), 0.5);
  if (roll < 98) {
    Engine::Get().SetPaused(true);
    return Engine::Get().SetPaused(false);
  }
  Screen::Resize(glm::round(Vec2{dice.Range(300.0f, 1600.0f), dice.Range(500.0f, 1400.0f)}));
  device.Step();
}

}  // namespace playtest
