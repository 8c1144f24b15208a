/*
 * Brings a target folder up to date while redoing as little as possible. A stamp over the sources
 * decides whether there is anything to do; if so, the planners list jobs, and those whose recipe
 * digest is missing from the ledger are run by worker threads, with the cache asked first. The
 * ledger is written before and after the work, so its order relative to the file changes matters.
 */
#include "bake/oven.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "bake/cache.h"
#include "bake/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIndex = "index.txt";

/// What a target folder holds, kept in it from one bake to the next.
struct Ledger {
  static Ledger Read(const fs::path& target) {
    Ledger ledger;
    if (!exists(target / kFile)) return ledger;
    std::istringstream lines(ReadFile(target / kFile));
    std::getline(lines, ledger.stamp);
    // Reading the path to the end of the line lets it contain spaces; the digest cannot.
    for (std::string digest, path; lines >> digest && std::getline(lines >> std::ws, path);) {
      ledger.files[digest].push_back(path);
    }
    return ledger;
  }

  void Write(const fs::path& target) const {
    std::string text = stamp + "\n";
    for (const auto& [digest, paths] : files) {
      for (const std::string& path : paths) text += fmt::format("{} {}\n", digest, path);
    }
    WriteFile(target / kFile, text);
  }

  static constexpr std::string_view kFile = ".ledger";
  /// Of the sources at the last bake, if that had no problems.
  std::string stamp;
  /// By the digest of the recipe that made them.
  std::map<std::string, std::vector<std::string>> files;
};

// Each task is touched by one worker while they run, and read by Bake after they have finished, so
// it needs no lock.
struct Task {
  const Job* job;
  std::string digest;
  std::vector<std::string> written;
  std::optional<std::string> problem;
};

std::vector<Source> FindSources(const std::vector<fs::path>& roots) {
  std::vector<Source> sources;
  for (const fs::path& root : roots) {
    if (!exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
      sources.push_back({entry.path().lexically_relative(root).generic_string(), entry.path()});
    }
  }
  // Sorting makes the order independent of how the folders are listed, and puts equal paths side
  // by side for the search below.
  std::ranges::sort(sources, {}, &Source::path);
  const auto twin = std::ranges::adjacent_find(sources, {}, &Source::path);
  if (twin != sources.end()) throw std::runtime_error(twin->path + " is in more than one root");
  return sources;
}

// Goes by path, size and modification time, without reading the contents. The text passed in is
// the edition, so a change of either sources or edition gives another stamp.
std::string Stamp(const std::vector<Source>& sources, std::string text) {
  for (const Source& source : sources) {
    text += fmt::format("\n{} {} {}", source.path, file_size(source.file),
                        last_write_time(source.file).time_since_epoch().count());
  }
  return Digest(text);
}

/// Forgets and removes the files of each recipe that `isStale` picks. True if there were any.
bool Discard(Ledger& ledger, const fs::path& target, const auto& isStale) {
  return std::erase_if(ledger.files, [&](const auto& entry) {
    if (!isStale(entry.first, entry.second)) return false;
    for (const std::string& path : entry.second) fs::remove(target / path);
    return true;
  });
}

void RunAll(std::vector<Task*> due, const Order& order) {
  // Long recipes tend to be slow, and starting them first keeps every core busy to the end.
  std::ranges::sort(due, std::greater(), [](const Task* task) { return task->job->recipe.size(); });
  const Cache cache(order.cache);
  std::atomic<size_t> next = 0;
  const auto run = [&](Task& task, size_t number) {
    // Handed to the cache rather than called here, so that progress is reported just for what
    // really has to be made.
    const auto make = [&] {
      if (order.onMaking) order.onMaking(*task.job, number, due.size());
      return task.job->make();
    };
    for (const Output& output : cache.Get(task.digest, make)) {
      WriteFile(order.target / output.path, output.bytes);
      task.written.push_back(output.path);
    }
  };
  // The reported number of cores may be 0, hence the minimum of one. Declared last, the threads
  // are joined before the counter, the cache and the lambdas that they use are destroyed.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // The shared counter gives each worker a different task, until it passes the end of the
      // list.
      for (size_t i = next++; i < due.size(); i = next++) {
        // An exception that left a thread would end the program, so it is kept as the task's
        // problem instead.
        due[i]->problem = Attempt(due[i]->job->origin, [&] { run(*due[i], i + 1); });
      }
    });
  }
}

}  // namespace

std::vector<std::string> Bake(const Order& order) {
  const std::vector<Source> sources = FindSources(order.roots);
  const std::string stamp = Stamp(sources, order.edition);
  Ledger ledger = Ledger::Read(order.target);
  // If one file of a recipe has gone missing, the others go too and the recipe counts as not
  // baked.
  const bool damaged = Discard(ledger, order.target, [&](const auto&, const std::vector<std::string>& paths) {
    return !std::ranges::all_of(paths, [&](const std::string& path) { return exists(order.target / path); });
  });
  // Nothing has changed since a bake without problems, so not even the planners run.
  if (ledger.stamp == stamp && !damaged && exists(order.target / kIndex)) return {};

  Plan plan(sources);
  for (const Planner planner : order.planners) planner(plan);
  std::vector<Task> tasks;
  std::set<std::string> wanted;
  for (const Job& job : plan.jobs) {
    tasks.push_back({&job, Digest(job.recipe)});
    wanted.insert(tasks.back().digest);
  }

  // Written down before anything is replaced, so that an interrupted bake leaves no file under a wrong recipe.
  Discard(ledger, order.target, [&](const std::string& digest, const auto&) { return !wanted.contains(digest); });
  // Without a stamp, the next bake cannot take an interrupted one for finished.
  ledger.stamp.clear();
  ledger.Write(order.target);

  // The pointers are taken once the list of tasks is complete, since growing it could move them.
  std::vector<Task*> due;
  for (Task& task : tasks) {
    if (!ledger.files.contains(task.digest)) due.push_back(&task);
  }
  RunAll(due, order);

  std::string index;
  // Goes in the order of the jobs, not of their completion, so the index does not depend on
  // timing.
  for (const Task& task : tasks) {
    if (task.problem) {
      plan.errors.push_back(*task.problem);
      continue;
    }
    // Recipes that were already in the ledger did not run and have nothing in `written`;
    // try_emplace leaves their recorded paths alone.
    ledger.files.try_emplace(task.digest, task.written);
    for (const IndexEntry& entry : task.job->names)
      index += fmt::format("{} {} {}\n", entry.kind, entry.name, entry.path);
  }
  WriteFile(order.target / kIndex, index);
  // After a problem the stamp stays empty, so the next bake plans again and retries what failed,
  // even if no source has changed.
  if (plan.errors.empty()) ledger.stamp = stamp;
  ledger.Write(order.target);

  // A broken file that several others lean on is reported once.
  std::set<std::string> seen;
  // Keeps the first of equal messages and their order.
  std::erase_if(plan.errors, [&](const std::string& error) { return !seen.insert(error).second; });
  return plan.errors;
}

}  // namespace bake
