#include "playtest/walkthrough.h"

#include "core/config/game_config.h"
#include "core/hints/hints_provider.h"
#include "engine/save/prefs.h"
#include "game/save/data_local_saver.h"
#include "location/finding/findable.h"

namespace playtest {

using namespace engine;

namespace {

using core::LocName;
using game::DataLocalSaver;

LocName LocationNamed(const std::string& name) {
  const auto location = EnumFromName<LocName>(name);
  if (!location) throw Failure("there is no location \"" + name + "\"");
  return *location;
}

bool IsCompleted(const std::string& location) { return DataLocalSaver::IsLocationCompleted(LocationNamed(location)); }

int CountSteps(const std::vector<Line>& lines) {
  int steps = 0;
  for (const Line& line : lines) {
    if (line.verb == "goal") steps += static_cast<int>(line.body.size());
    if (line.verb == "play") steps += CountSteps(line.body);
    if (line.verb == "location") ++steps;
  }
  return steps;
}

const Line* FirstLocation(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (line.verb == "location") return &line;
    if (const Line* played = line.verb == "play" ? FirstLocation(line.body) : nullptr) return played;
  }
  return nullptr;
}

/// Saves everything before that location as completed. False when the save has come that far already.
bool SkipAheadTo(const std::string& location) {
  const int number = static_cast<int>(LocationNamed(location));
  if (number <= 0 || DataLocalSaver::IsLocationCompleted(static_cast<LocName>(number - 1))) return false;

  for (int earlier = 0; earlier < number; ++earlier) {
    DataLocalSaver::SaveLocationCompleted(static_cast<LocName>(earlier), true);
  }
  DataLocalSaver::SaveTutorialCompleted();
  Prefs::SaveNow();
  return true;
}

bool IsFound(const std::string& location, const std::string& name) {
  const Ref<Node> root = Look(location);
  for (const auto& findable :
       root ? root->GetAllInChildren<location::Findable>() : std::vector<Ref<location::Findable>>()) {
    if (findable->node->name == name) {
      return DataLocalSaver::GetLocationState(LocationNamed(location)) >> findable->Index() & 1;
    }
  }
  throw Failure(fmt::format("{} has no hidden object \"{}\"", location, name));
}

/// A location's own walkthrough plays it before the release reaches it, so that it is proven before the map offers it.
/// The release is raised for this run alone; a walkthrough that starts earlier, such as the story's, plays the release
/// as it is.
void ReleaseUpTo(const std::string& location) {
  auto& config = World::SceneServices().Resolve<core::GameConfig>();
  config.lastAvailableLoc = std::max(config.lastAvailableLoc, LocationNamed(location));
}

/// The finds, the coins and the bought hints.
std::string Progress(const std::string& location) {
  const std::string coins = DataLocalSaver::COINS_COUNT_KEY + EnumName(core::ResourceType::Coins);
  return fmt::format("{} {} {}", DataLocalSaver::GetLocationState(LocationNamed(location)), Prefs::GetInt(coins, -1),
                     Prefs::GetString(std::string(core::HintsProvider::PREF_KEY) + location));
}

}  // namespace

void Walkthrough::Play(const std::vector<Line>& lines) try {
  monkey.Plan(CountSteps(lines));
  device.Launch();
  // Before the first frame, so that a later location's walkthrough does not set the tutorial going.
  if (const Line* first = FirstLocation(lines)) {
    place = first->place;
    firstLocation = first->Word(0);
    SkipAheadTo(firstLocation);
  }
  for (bool isOver = false; !isOver;) {
    try {
      player.knows = {};
      Run(lines);
      isOver = !monkey.Finish();
    } catch (const Interruption&) {
    }
  }
  device.Quit();
} catch (const std::exception& error) {
  throw Failure(place + ": " + error.what());
}

void Walkthrough::Run(const std::vector<Line>& lines) {
  std::optional<Player::Knowledge> outside;
  for (const Line& line : lines) {
    place = line.place;
    if (line.verb == "play") {
      Run(line.body);
    } else if (line.verb == "location") {
      outside = player.knows;
      if (!Enter(line)) break;
    } else if (line.verb == "goal") {
      Pursue(line);
    } else if (!player.Learn(line)) {
      player.Do(line);
    }
  }
  if (outside) player.knows = *outside;
}

bool Walkthrough::Enter(const Line& line) {
  const std::string& name = player.knows.location = line.Word(0);
  if (IsCompleted(name)) return false;
  if (SkipAheadTo(name)) {
    device.Launch();
    throw Interruption();
  }

  if (monkey.MayPlay()) throw Interruption();
  if (name == firstLocation) ReleaseUpTo(name);
  player.Go(name);
  device.Wait(0.5);  // The play session numbers the hidden objects a moment after the location appears.
  return true;
}

void Walkthrough::Pursue(const Line& goal) {
  const std::string location = player.knows.location, name = goal.Word(0);
  const auto isReached = [&] {
    if (IsCompleted(location)) return true;
    // Random input may have set a quit going.
    if (!IsShown(location) && device.options.monkeyEvents > 0) throw Interruption();
    return name != "clue" && IsFound(location, name);
  };
  if (isReached()) return;

  device.Note("> goal " + name);
  for (const Line& step : goal.body) {
    place = step.place;
    if (monkey.MayPlay()) throw Interruption();
    if (isReached()) break;
    player.Do(step, isReached, &step == &goal.body.back() && step.until.empty() && name != "clue");
  }
  place = goal.place;
  player.Await(isReached, [&] { return "the steps do not lead to \"" + name + "\""; });
  if (device.options.restarts) RestartAndCompare();
}

void Walkthrough::RestartAndCompare() {
  const std::string before = Progress(player.knows.location);
  device.Launch();
  const std::string after = Progress(player.knows.location);
  if (after != before)
    throw Failure(fmt::format("the progress was \"{}\", and after a restart is \"{}\"", before, after));
  throw Interruption();
}

}  // namespace playtest
