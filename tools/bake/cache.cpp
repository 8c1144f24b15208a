#include "bake/cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include "bake/files.h"

namespace bake {
namespace {

/// Holds a file against other processes. It only saves work, so failing to get it is no error.
class FileLock {
 public:
  explicit FileLock(std::filesystem::path path)
      : file(std::move(path)), descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    flock(descriptor, LOCK_EX);
  }
  FileLock(const FileLock&) = delete;
  ~FileLock() {
    unlink(file.c_str());
    close(descriptor);
  }

 private:
  std::filesystem::path file;
  int descriptor;
};

// An entry is the digest of the rest, then for each output: its path, a newline, its size, a newline and its bytes.
std::string Pack(const std::vector<Output>& outputs) {
  std::string body;
  for (const Output& output : outputs)
    body += fmt::format("{}\n{}\n{}", output.path, output.bytes.size(), output.bytes);
  return Digest(body) + "\n" + body;
}

std::optional<std::vector<Output>> Unpack(std::string_view entry) {
  const auto takeLine = [&entry] {
    const std::string line(entry.substr(0, entry.find('\n')));
    entry.remove_prefix(std::min(line.size() + 1, entry.size()));
    return line;
  };
  if (const std::string digest = takeLine(); digest != Digest(entry)) return std::nullopt;
  std::vector<Output> outputs;
  while (!entry.empty()) {
    std::string path = takeLine();
    const size_t size = std::stoul(takeLine());
    outputs.push_back({std::move(path), std::string(entry.substr(0, size))});
    entry.remove_prefix(size);
  }
  return outputs;
}

}  // namespace

std::string Digest(std::string_view bytes) {
  g_autofree gchar* hex =
      g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  return hex;
}

Cache::Cache(std::filesystem::path path) : folder(std::move(path)) { std::filesystem::create_directories(folder); }

std::vector<Output> Cache::Get(const std::string& digest, const std::function<std::vector<Output>()>& make) const {
  const FileLock lock(folder / (digest + ".lock"));
  if (exists(folder / digest)) {
    if (auto outputs = Unpack(ReadFile(folder / digest))) return std::move(*outputs);
  }
  std::vector<Output> outputs = make();
  WriteFile(folder / digest, Pack(outputs));
  return outputs;
}

}  // namespace bake
