/*
 * Turns a signal of interleaved float samples into the bytes of an Ogg Vorbis file, held in a
 * string. The constructor queues the header packets, `Write` takes samples through blocks and
 * packets into pages, and `TakePages` appends finished pages to `file`. An empty `Write` must come
 * last, or the end of the sound stays inside the encoder.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "bake/sound/samples.h"
#include "engine/base/error.h"

namespace bake {
namespace {

class Encoder {
 public:
  Encoder(int channels, int rate, float quality) {
    vorbis_info_init(&info);
    engine::Require(vorbis_encode_init_vbr(&info, channels, rate, quality) == 0, "the encoder refuses this format");
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    ogg_stream_init(&stream, 1);

    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    vorbis_comment_clear(&comment);
    // A flush closes the page before it is full, so that audio starts on a page of its own, as the
    // format demands.
    TakePages(ogg_stream_flush);
  }
  Encoder(const Encoder&) = delete;

  ~Encoder() {
    // The block and the analysis state refer to `info`, so it goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
  }

  /// No frames end the stream.
  void Write(const float* samples, int frames) {
    float** buffers = vorbis_analysis_buffer(&state, frames);
    for (int i = 0; i < frames; ++i) {
      for (int channel = 0; channel < info.channels; ++channel) buffers[channel][i] = *samples++;
    }
    vorbis_analysis_wrote(&state, frames);
    while (vorbis_analysis_blockout(&state, &block) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block, &packet);
      ogg_stream_packetin(&stream, &packet);
      TakePages(ogg_stream_pageout);
    }
  }

  std::string file;

 private:
  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&stream, &page) != 0;) {
      file.append(reinterpret_cast<const char*>(page.header), page.header_len);
      file.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  vorbis_info info;
  vorbis_dsp_state state;
  vorbis_block block;
  ogg_stream_state stream;
};

}  // namespace

std::string EncodeVorbis(const Signal& signal, float quality) {
  constexpr size_t kChunk = 4096;
  Encoder encoder(signal.channels, signal.rate, quality);
  const size_t frames = signal.samples.size() / signal.channels;
  // 10000 frames go in as 4096, 4096 and 1808.
  for (size_t at = 0; at < frames; at += kChunk) {
    encoder.Write(&signal.samples[at * signal.channels], int(std::min(kChunk, frames - at)));
  }
  // Marks the last packet as the stream's end, which also releases a page that is only partly
  // filled.
  encoder.Write(nullptr, 0);
  // A member is not moved implicitly on return.
  return std::move(encoder.file);
}

}  // namespace bake
