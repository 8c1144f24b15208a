#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data.h"

namespace bake {

/// A file under one of the content roots.
struct Source {
  /// From its root, as the game knows it: "cast/dalvo.svg".
  std::string path;
  std::filesystem::path file;

  /// "cast/", or empty at the top.
  std::string Folder() const;
  /// The file's name up to its first dot.
  std::string Name() const;
  std::string Text() const;
  engine::Data Yaml() const;
};

/// A file of the baked content.
struct Output {
  std::string path;
  std::string bytes;
};

/// A line of index.txt: a `ContentKind` by name, the name that content uses, and the baked file that defines it.
struct IndexEntry {
  std::string kind;
  std::string name;
  std::string path;
};

/// Work that is slow enough to be worth caching.
struct Job {
  /// Where it was asked for, "file:line: name" or "file". Starts the message of any failure but a `ContentError`.
  std::string origin;
  /// Everything that the outputs depend on, with their paths and a version to raise when the code changes them.
  /// A recipe that was baked before, in this folder or into the cache, is not made again.
  std::string recipe;
  /// Runs on a worker, beside other jobs. Throws to fail.
  std::function<std::vector<Output>()> make;
  /// Listed only if the job succeeds.
  std::vector<IndexEntry> names;
};

/// Runs `work`, and gives the message to report if it throws.
std::optional<std::string> Attempt(std::string_view origin, const std::function<void()>& work);

/// What the baked content is to hold. Each kind of content has a function that adds to it; main.cpp lists them.
class Plan {
 public:
  explicit Plan(std::vector<Source> sources) : sources(std::move(sources)) {}

  /// Visits the sources whose path ends so, in order. A throw is reported, and the other files go on.
  void ForEach(std::string_view suffix, const std::function<void(const Source&)>& visit);
  /// The same guard for one entry of a file.
  void Try(std::string_view origin, const std::function<void()>& work);
  const Source* Find(std::string_view path) const;

  void Add(Job job) { jobs.push_back(std::move(job)); }

  std::vector<Job> jobs;
  std::vector<std::string> errors;

 private:
  std::vector<Source> sources;
};

}  // namespace bake
