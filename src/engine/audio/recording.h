#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// A baked sound: Ogg Vorbis, mono or stereo, which stays compressed in memory.
struct Recording {
  /// Reads the headers only. Throws a `ContentError` when the file is missing or is no such sound.
  explicit Recording(const std::string& path);

  std::string name;
  std::string bytes;
  int channels = 0;
  int sampleRate = 0;
  int64_t frames = 0;

  double Length() const { return double(frames) / sampleRate; }
};

struct StereoFrame {
  float left = 0, right = 0;
};

/// Decodes a recording as it plays. Touches nothing shared, so any one thread may use it.
class Decoder {
 public:
  explicit Decoder(std::shared_ptr<const Recording> recording);
  ~Decoder();

  /// Returns how many frames it wrote: 0 at the end, and from damage on.
  size_t Read(std::span<StereoFrame> frames);
  void Seek(int64_t frame);

 private:
  struct Stream;
  std::unique_ptr<Stream> stream;
};

}  // namespace engine
