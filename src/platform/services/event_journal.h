#pragma once

#include <filesystem>
#include <fstream>

#include "engine/base/event.h"
#include "engine/data/json.h"

namespace platform {

/// What real services would send to their servers, kept in `events.jsonl`, one object to a line:
///
///     {"time":1700000000,"service":"analytics","event":"item_found","values":{"item_name":"School_jar"}}
///
/// It goes on from run to run; when full, it takes the place of `events.old.jsonl`. A file that cannot be written does
/// not stop the game.
class EventJournal {
 public:
  /// Without a folder there is no file.
  explicit EventJournal(std::filesystem::path folder, size_t mostBytes = 1 << 20);

  void Write(const std::string& service, const std::string& event, engine::Json::Object values = {});

  engine::Event<const engine::Json&> OnWritten;

 private:
  void Open();
  void Append(const std::string& line);

  std::filesystem::path folder;
  size_t mostBytes;
  std::ofstream file;
  size_t bytes = 0;
};

}  // namespace platform
