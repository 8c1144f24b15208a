/*
 * Holds an Ogg Vorbis file compressed in memory and decodes it piece by piece. `Recording` takes
 * channels, sample rate and length straight from the bytes and refuses a file where they make no
 * sense. `Decoder` hands vorbisfile callbacks that read those same bytes at an offset of its own,
 * so several decoders can play one recording at once.
 */
#include "engine/audio/recording.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/content/content.h"

namespace engine {
namespace {

// Where the Ogg and Vorbis formats put what we need, in bytes.
constexpr size_t kPageHeader = 27;
constexpr size_t kPageFlagsAt = 5;
constexpr size_t kPageFramesAt = 6;
constexpr char kLastPageFlag = 4;
// The 27-byte page header, one byte of segment table and the packet type come before it: 27 + 1 +
// 1 = 29. The signature's 6 bytes and a 4-byte version then lead to the channels at 39.
constexpr size_t kSignatureAt = 29;
constexpr size_t kChannelsAt = 39;
constexpr size_t kSampleRateAt = 40;

uint64_t LittleEndian(std::string_view bytes) {
  uint64_t value = 0;
  // Goes from the last byte to the first: 44 AC 00 00 in hex gives 0xAC44, which is 44100.
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | uint8_t(bytes[i]);
  return value;
}

/// The frame count that the stream's last page gives; 0 when the file is cut short.
int64_t CountFrames(std::string_view file) {
  for (std::string_view rest = file; rest.starts_with("OggS") && rest.size() >= kPageHeader;) {
    const size_t segments = uint8_t(rest[kPageHeader - 1]);
    size_t size = kPageHeader + segments;
    // A page is its header, its table and the sum of the table's entries: segments of 255 and 10
    // make 27 + 2 + 265 = 294 bytes.
    for (const char segment : rest.substr(kPageHeader, segments)) size += uint8_t(segment);
    if (size > rest.size()) break;
    if (rest[kPageFlagsAt] & kLastPageFlag) return int64_t(LittleEndian(rest.substr(kPageFramesAt, 8)));
    rest.remove_prefix(size);
  }
  return 0;
}

}  // namespace

// Opening a decoder would tell the same, but a location has a hundred clips and each would cost its code books.
Recording::Recording(const std::string& path) : bytes(Content::ReadFile(path)) {
  name = path.substr(path.rfind('/') + 1);
  name = name.substr(0, name.rfind('.'));

  const std::string_view file = bytes;
  if (file.size() >= kSampleRateAt + 4 && file.substr(kSignatureAt, 6) == "vorbis") {
    channels = uint8_t(file[kChannelsAt]);
    sampleRate = int(LittleEndian(file.substr(kSampleRateAt, 4)));
    frames = CountFrames(file);
  }
  // Also catches the 0 that `CountFrames` returns when no complete last page is found.
  if (channels < 1 || channels > 2 || sampleRate <= 0 || frames <= 0) throw ContentError(path + ": damaged sound");
}

struct Decoder::Stream {
  // Keeps the bytes alive for as long as the decoder reads them.
  std::shared_ptr<const Recording> recording;
  int64_t offset = 0;
  OggVorbis_File file{};
  bool isOpen = false;

  static size_t Read(void* into, size_t size, size_t count, void* self) {
    Stream& stream = *static_cast<Stream*>(self);
    const auto part = std::string_view(stream.recording->bytes).substr(stream.offset, size * count);
    std::memcpy(into, part.data(), part.size());
    stream.offset += part.size();
    return part.size() / size;
  }

  static int Seek(void* self, ogg_int64_t by, int whence) {
    Stream& stream = *static_cast<Stream*>(self);
    const int64_t size = std::ssize(stream.recording->bytes);
    const int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream.offset : size;
    // The offset must stay within the bytes, because `substr` in `Read` throws when it starts past
    // the end.
    stream.offset = std::clamp<int64_t>(from + by, 0, size);
    return 0;
  }

  static long Tell(void* self) { return long(static_cast<Stream*>(self)->offset); }
};

Decoder::Decoder(std::shared_ptr<const Recording> recording) : stream(std::make_unique<Stream>(std::move(recording))) {
  // There is no close callback, as the bytes belong to the recording.
  const ov_callbacks fromMemory{&Stream::Read, &Stream::Seek, nullptr, &Stream::Tell};
  // A failed open is not reported: the decoder then reads 0 frames, as if at the end.
  stream->isOpen = ov_open_callbacks(stream.get(), &stream->file, nullptr, 0, fromMemory) == 0;
}

Decoder::~Decoder() {
  if (stream->isOpen) ov_clear(&stream->file);
}

size_t Decoder::Read(std::span<StereoFrame> frames) {
  if (!stream->isOpen) return 0;
  float** samples = nullptr;
  const long count = ov_read_float(&stream->file, &samples, int(frames.size()), nullptr);
  if (count <= 0) return 0;

  // For mono both sides read channel 0.
  const int right = ov_info(&stream->file, -1)->channels > 1 ? 1 : 0;
  for (long i = 0; i < count; ++i) frames[i] = {samples[0][i], samples[right][i]};
  return count;
}

void Decoder::Seek(int64_t frame) {
  if (stream->isOpen) ov_pcm_seek(&stream->file, frame);
}

}  // namespace engine
