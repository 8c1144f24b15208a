/*
 * Gives planners access to the source files and turns exceptions into messages, so that one bad
 * file does not stop the rest. ForEach goes through Try, which goes through Attempt and collects
 * what it returns.
 */
#include "bake/job.h"

#include <algorithm>

#include "bake/files.h"
#include "engine/base/error.h"

namespace bake {

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the folder is empty.
std::string Source::Folder() const { return path.substr(0, path.rfind('/') + 1); }

std::string Source::Name() const {
  const std::string name = path.substr(path.rfind('/') + 1);
  return name.substr(0, name.find('.'));
}

std::string Source::Text() const { return ReadFile(file); }

engine::Data Source::Yaml() const { return engine::ParseYaml(Text(), path); }

std::optional<std::string> Attempt(std::string_view origin, const std::function<void()>& work) {
  try {
    work();
    return std::nullopt;
  } catch (const engine::ContentError& error) {
    return error.what();
  } catch (const std::exception& error) {
    return std::string(origin) + ": " + error.what();
  }
}

void Plan::ForEach(std::string_view suffix, const std::function<void(const Source&)>& visit) {
  for (const Source& source : sources) {
    if (source.path.ends_with(suffix)) Try(source.path, [&] { visit(source); });
  }
}

void Plan::Try(std::string_view origin, const std::function<void()>& work) {
  if (auto problem = Attempt(origin, work)) errors.push_back(std::move(*problem));
}

// Null if there is no such path. The pointer leads into the plan's own list and lasts as long as
// the plan.
const Source* Plan::Find(std::string_view path) const {
  const auto found = std::ranges::find(sources, path, &Source::path);
  return found == sources.end() ? nullptr : &*found;
}

}  // namespace bake
