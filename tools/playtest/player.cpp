/*
 * Turns the steps of a walkthrough into input, and waits in game time for what they need. `Learn`
 * fills `knows`, which the other methods consult. `Do` repeats a step through `Act`, which hands
 * touches on to `Touch`; that goes to the right place first and then waits until the thing can be
 * touched and lies still. Conditions given to `WaitFor` may themselves act on the game and wait,
 * so these calls nest.
 */
#include "playtest/player.h"

#include <fmt/ranges.h>

#include <deque>
#include <map>

namespace playtest {

using namespace engine;

namespace {

/// Game seconds.
constexpr double kPatience = 180;
constexpr double kGlance = 0.1;
constexpr double kReadingTime = 0.4;
constexpr int kMostTries = 24;

}  // namespace

bool Player::Learn(const Line& line) {
  if (line.verb == "way") {
    knows.ways.push_back(line);
    for (const std::string& place : {line.Word(0), line.Word(1)}) {
      if (!std::ranges::count(knows.places, place)) knows.places.push_back(place);
    }
  } else if (line.verb == "within") {
    knows.containers.push_back(line);
  } else if (line.verb == "dismiss") {
    if (!std::ranges::count(knows.nuisances, line.Word(0))) knows.nuisances.push_back(line.Word(0));
  } else if (line.verb == "allow") {
    device.allowedErrors.push_back(fmt::format("{}", fmt::join(line.words, " ")));
  } else {
    return false;
  }
  return true;
}

// Each round acts up to `times` times and then allows `every` seconds for the end to come. With
// `times 2 every 3` and an `until`, that is two actions, a wait of up to 3 seconds and the next
// round, for 24 rounds at most. Without `until` or `insist` there is a single round, and nothing
// is done if the step is over beforehand.
void Player::Do(const Line& step, const std::function<bool()>& isDone, bool insist) {
  const auto isOver = [&] { return (isDone && isDone()) || (!step.until.empty() && Holds(step.until)); };
  const bool repeats = insist || !step.until.empty();
  for (int tries = 0; !isOver(); ++tries) {
    if (tries == kMostTries) throw Failure(fmt::format("{} tries changed nothing", tries));
    if (!step.only.empty() && !Holds(step.only)) return;
    for (int i = 0; i < step.times && !isOver(); ++i) Act(step, isOver);
    if (!repeats) return;
    WaitFor(isOver, step.every);
  }
}

void Player::Act(const Line& step, const std::function<bool()>& isDone) {
  const std::string words = fmt::format("{}", fmt::join(step.words, " "));
  device.Note("> " + step.verb + " " + words);
  if (Hands::IsTouch(step)) return Touch(step, isDone);
  if (step.verb == "shake") return hands.HoldKey(Key::Space, step.Number(0));
  if (step.verb == "tilt") return hands.HoldKey(ArrowKey(step.Word(0)), step.Number(1));
  if (step.verb == "wait") return device.Wait(step.Number(0));
  if (step.verb == "go") return Go(step.Word(0), isDone);
  if (step.verb == "shot") return device.Shot(step.Word(0));
  if (step.verb == "restart") return device.Launch();
  if (step.verb != "expect") throw Failure("\"" + step.verb + "\" is no step");
  Await([&] { return isDone() || Holds(words); }, [&] { return "\"" + words + "\" does not come true"; });
}

void Player::Touch(const Line& step, const std::function<bool()>& isDone) {
  const std::string name = Filled(step.Word(0));
  Ref<Node> node;
  std::optional<Vec2> point;
  const auto isReady = [&] {
    if (isDone()) return true;
    // The game may take the player elsewhere at any time, and a thing may turn up only later.
    if (const std::string place = PlaceOf(step); !place.empty()) Go(place, isDone);
    // Looked up afresh on each try, since going elsewhere may have replaced the node.
    node = Look(name);
    if (TouchPoint(node)) ShootSurroundings(node);
    point = RestingPoint(node);
    if (node && !point) BringOut(node);
    return point.has_value();
  };
  // After a `Linger` that returns true, node and point are out of date, so both are found again
  // before the touch.
  do Await(isReady, [&] { return Obstacle(name); });
  while (!isDone() && device.Linger(knows.location + "_" + CurrentPlace()));
  // The wait also ends when `isDone` holds, and then `point` may be empty.
  if (!isDone()) hands.Touch(step, node, *point);
}

void Player::ShootSurroundings(Ref<Node> node) {
  while (node && !node->name.ends_with("Dialog")) node = node->Parent();
  if (const std::string name = node ? node->name : CurrentPlace(); !name.empty()) ShotOnce(name);
}

// Nothing is dismissed meanwhile: the thing may be a button of the very dialog that would be.
std::optional<Vec2> Player::RestingPoint(const Ref<Node>& node) {
  constexpr int kMostGlances = 15;  // Some things never come to rest.
  std::optional<Vec2> point = TouchPoint(node), before;
  // Two equal glances in a row count as rest. `before` starts empty, so at least one pause is made
  // for a point that exists. After 15 glances of 0.1 seconds the latest point is used as it is; if
  // the thing vanishes, the result is empty.
  for (int glance = 0; point && point != before && glance < kMostGlances; ++glance) {
    device.Wait(kGlance);
    before = std::exchange(point, TouchPoint(node));
  }
  return point;
}

bool Player::WaitFor(const std::function<bool()>& condition, double seconds) {
  const double start = device.Now();
  // The condition is tested before the time, so it gets its chance even when `seconds` is 0.
  // `lastTap` begins at the start, which leaves a nuisance on screen for at least 0.4 seconds
  // before it is tapped away, and as long again before the next one.
  for (double lastTap = start; !condition(); device.Wait(std::min(kGlance, seconds))) {
    if (device.Now() - start >= seconds) return false;
    if (device.Now() - lastTap >= kReadingTime && DismissNuisance()) lastTap = device.Now();
  }
  return true;
}

void Player::Await(const std::function<bool()>& condition, const std::function<std::string()>& what) {
  if (!WaitFor(condition, kPatience)) throw Failure(what());
}

bool Player::DismissNuisance() {
  for (const std::string& name : knows.nuisances) {
    if (!IsShown(name) || !TouchPoint(Look(name))) continue;
    ShotOnce(name);
    // The picture may have taken seconds, so the point is found again. The result is true even if
    // the nuisance has gone by itself, which starts the reading time anew.
    const auto point = TouchPoint(Look(name));
    if (point) hands.Tap(*point);
    return true;
  }
  return false;
}

void Player::ShotOnce(const std::string& name) {
  constexpr double kSettling = 3;
  if (!device.WantsShot(knows.location + "_" + name)) return;
  device.Wait(kSettling);
  device.Shot(knows.location + "_" + name);
}

// Climbs from the node to a parent that a `within` line names, then touches that line's handles.
// The first line that matches is the only one used.
void Player::BringOut(const Ref<Node>& node) {
  for (const Line& container : knows.containers) {
    for (Ref<Node> link = node->Parent(); link; link = link->Parent()) {
      if (link->name != container.Word(0)) continue;
      for (const Line& step : container.body) {
        const Ref<Node> handle = Look(step.Word(0));
        const auto point = TouchPoint(handle);
        // Asked again before every step, so the remaining ones are skipped once the node can be
        // touched.
        if (!point || TouchPoint(node) || (!step.only.empty() && !Holds(step.only))) continue;
        hands.Touch(step, handle, *point);
        device.Wait(1);
      }
      return;
    }
  }
}

void Player::Go(const std::string& place, const std::function<bool()>& isDone) {
  const auto isThere = [&] {
    return (isDone && isDone()) || CurrentPlace() == place || (place == knows.location && IsShown(place));
  };
  // Only one way is taken per round, and the next is chosen from wherever the player then is, so
  // being moved by the game costs a round but does not break the journey.
  for (int moves = 0; !isThere(); ++moves) {
    if (moves == kMostTries) throw Failure(fmt::format("the ways go round without leading to \"{}\"", place));
    const Line* way = nullptr;
    std::string from;
    // The condition also sets `from` and `way` for the code below. `way` is null if the wait ended
    // by arriving.
    Await([&] { return isThere() || (way = FirstWay(from = CurrentPlace(), place)); },
          [&] { return fmt::format("no way leads from \"{}\" to \"{}\"", from, place); });
    if (!way) return;

    const auto hasLeft = [&] { return isThere() || CurrentPlace() != from; };
    // A way that no longer fits, say because its button has glided out of view, is given up for another.
    const auto isOver = [&] { return hasLeft() || (!way->only.empty() && !Holds(Filled(way->only))); };
    for (const Line& step : way->body) {
      if (step.only.empty() || Holds(step.only)) Act(step, isOver);
    }
    WaitFor(hasLeft, way->body.back().every);
  }
}

std::string Player::Filled(std::string name) const {
  constexpr std::string_view kMark = "$location";
  if (const size_t at = name.find(kMark); at != std::string::npos) name.replace(at, kMark.size(), knows.location);
  return name;
}

std::string Player::CurrentPlace() const {
  // Searched from the back: where several places are shown at once, such as one on top of another,
  // the one that was learned last counts.
  for (const std::string& place : knows.places | std::views::reverse) {
    if (IsShown(Filled(place))) return Filled(place);
  }
  return {};
}

// What is dragged may come out of the backpack, and then its target says where to be.
std::string Player::PlaceOf(const Line& step) const {
  // Steps of a way carry the place of their `way` line, which is how they are known here. They get
  // no destination, or `Go` would be called again from within its own steps.
  if (std::ranges::any_of(knows.ways, [&](const Line& way) { return way.place == step.place; })) return {};
  for (const std::string& name : {step.Word(0), step.verb == "drag" ? step.words.back() : step.Word(0)}) {
    for (Ref<Node> link = Look(name); link && link->name != knows.location; link = link->Parent()) {
      if (std::ranges::count(knows.places, link->name)) return link->name;
    }
  }
  return {};
}

// Searches breadth first, so the route has the fewest ways. Each place reached inherits the first
// way out of `from`: with ways A to B and B to C, asking for C from A returns the way from A to B.
// `emplace` refuses places already seen, which ends loops. The result is null when `to` is out of
// reach or equals `from`, and otherwise points into `knows.ways`, so it must not be kept while
// ways are being learned.
const Line* Player::FirstWay(const std::string& from, const std::string& to) const {
  std::map<std::string, const Line*> firstWayTo{{from, nullptr}};
  for (std::deque<std::string> frontier{from}; !frontier.empty(); frontier.pop_front()) {
    for (const Line& way : knows.ways) {
      if (Filled(way.Word(0)) != frontier.front() || (!way.only.empty() && !Holds(Filled(way.only)))) continue;
      const Line* first = firstWayTo[frontier.front()];
      if (firstWayTo.emplace(Filled(way.Word(1)), first ? first : &way).second) frontier.push_back(Filled(way.Word(1)));
    }
  }
  return firstWayTo[to];
}

}  // namespace playtest
