#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The sound in which `voice` says `words`, as they are written in content. The bake and the game both name it so,
/// which lets a line be moved or repeated without being baked again.
inline std::string VoiceClipName(std::string_view voice, std::string_view words) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : words) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("voice_{}_{:016x}", voice, hash);
}

}  // namespace engine
