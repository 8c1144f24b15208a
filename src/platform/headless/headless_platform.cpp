/*
 * Hands the engine ports that point back into this one object and its members, so it has to
 * outlive the engine that uses them. File reads are answered from memory first and then from the
 * content folder.
 */
#include "platform/headless/headless_platform.h"

#include <fstream>
#include <sstream>

namespace platform {

engine::Platform HeadlessPlatform::Ports() {
  engine::Platform ports;
  ports.content = this;
  ports.workers = this;
  ports.calendar = this;
  ports.system = this;
  ports.storage = &storage;
  ports.http = &http;
  ports.seed = seed;
  if (!settings.empty()) ports.settings = {"settings", settings};
  return ports;
}

std::optional<std::string> HeadlessPlatform::Read(const std::string& path) const {
  if (const auto extra = extraFiles.find(path); extra != extraFiles.end()) return extra->second;
  const std::ifstream file(contentFolder / path, std::ios::binary);
  std::ostringstream bytes;
  if (file) bytes << file.rdbuf();
  // The index is never reported as absent: with no such file on disk, it consists of `indexLines`
  // alone.
  if (path == "index.txt") return bytes.str() + indexLines;
  return file ? std::optional(std::move(bytes).str()) : std::nullopt;
}

bool HeadlessPlatform::OpenLink(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  openedLinks.emplace_back(url);
  return true;
}

}  // namespace platform
