/*
 * Turns each event into one line of JSON, adds it to the file, then passes it to whoever listens
 * to `OnWritten`. `Write` goes through `Append`, which changes files when the next line would pass
 * `mostBytes`; `bytes` is the running size it goes by.
 */
#include "platform/services/event_journal.h"

#include "engine/time/time.h"

namespace platform {

using namespace engine;

namespace {

constexpr const char* kFile = "events.jsonl";
constexpr const char* kOldFile = "events.old.jsonl";

bool EndsInMidLine(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // On an empty or missing file the seek fails, so the answer is false and no newline is added.
  return file.seekg(-1, std::ios::end) && file.get() != '\n';
}

}  // namespace

EventJournal::EventJournal(std::filesystem::path folder, size_t mostBytes)
    : folder(std::move(folder)), mostBytes(mostBytes) {
  if (this->folder.empty()) return;
  Open();
  // A line that a crash cut short must not take the next one with it.
  if (EndsInMidLine(this->folder / kFile)) Append("\n");
}

void EventJournal::Write(const std::string& service, const std::string& event, Json::Object values) {
  const Json entry = Json::Object{{"time", static_cast<int64_t>(Time::UnixTime())},
                                  {"service", service},
                                  {"event", event},
                                  {"values", std::move(values)}};
  if (file.is_open()) Append(entry.Dump() + '\n');
  // Listeners hear of the event even when there is no file.
  OnWritten.Invoke(entry);
}

void EventJournal::Open() {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  file = std::ofstream(folder / kFile, std::ios::app);
  const auto size = std::filesystem::file_size(folder / kFile, error);
  bytes = error ? 0 : size;
  if (!file) Log::Warning("Events cannot be written to {}", (folder / kFile).string());
}

void EventJournal::Append(const std::string& line) {
  if (line.size() > mostBytes) return;
  // With a limit of 100, 90 bytes held and a line of 20, 110 is too many: the new file starts with
  // this line.
  if (bytes + line.size() > mostBytes) {
    std::error_code error;
    std::filesystem::rename(folder / kFile, folder / kOldFile, error);
    // When the rename fails, the old lines are given up to make room.
    if (error) std::filesystem::resize_file(folder / kFile, 0, error);
    Open();
  }
  file << line << std::flush;
  bytes += line.size();
}

}  // namespace platform
