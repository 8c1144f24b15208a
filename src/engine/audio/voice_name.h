#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The name under which the bake lists a voice-over. It is made of what is said, because a text need not have a key.
inline std::string VoiceClipName(std::string_view voice, std::string_view english) {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  for (const unsigned char byte : english) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("{}_{:016x}", voice, hash);
}

}  // namespace engine
