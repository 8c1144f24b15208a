/*
 * Reads and writes whole files and manages temporary folders. A write goes to a draft beside its
 * destination, which is then renamed over it.
 */
#include "bake/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  static std::atomic<int> writes = 0;
  fs::create_directories(file.parent_path());
  // The process id keeps two processes apart, and the counter keeps threads apart.
  const fs::path draft = fmt::format("{}.{}.{}.draft", file.string(), getpid(), writes++);
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  // Closing flushes the buffer, so the check below also sees late failures such as a full disk.
  out.close();
  if (!out) {
    fs::remove(draft);
    throw std::runtime_error("cannot write " + file.string());
  }
  fs::rename(draft, file);
}

ScratchFolder::ScratchFolder() {
  std::string name = fs::temp_directory_path() / "dalvo-bake-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder like " + name);
  folder = name;
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw from the destructor.
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace bake
