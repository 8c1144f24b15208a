#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/draw/pixels.h"
#include "engine/ports/graphics.h"

namespace engine {

/// An atlas page: a lossless WebP with premultiplied alpha in the baked content. It can be made and dropped on any
/// thread, and costs nothing until it is decoded or first drawn.
///
/// For a small window, `Decode` takes the half-size copy that the bake makes of a large page: a quarter of the time and
/// memory. The full page follows in the background if something on it stays larger for a while.
class Texture {
 public:
  /// Up to this many window pixels to a px of a drawing, half the size looks as good as the whole.
  static constexpr float kHalfSizeSuffices = 0.6f;

  explicit Texture(std::string path) : path(std::move(path)) {}
  virtual ~Texture() = default;

  /// Of the graphics device's work that the pages on their way may take in one frame, in pixels of new texture. Making
  /// a texture costs its area on every level, which a software driver takes 2.5 ms a million pixels to clear; rows
  /// cost an eighth of their area.
  static constexpr int64_t kPixelsPerFrame = 3 << 20;

  /// Reads the pixels ahead of their first use, unless nothing is being drawn. Safe on a worker; throws for a missing
  /// or damaged file.
  void Decode() const;
  /// Hands the decoded pixels to the graphics device as far as this frame's share of `kPixelsPerFrame` goes, which all
  /// pages share; true when none are left. Main thread only.
  bool UploadSome() const;

  /// Leaves the rest of this frame and the whole of the next to other work. Main thread only.
  static void GiveWay();

  /// For drawing: does at once what is left of the two steps above. Null when that fails, which is logged once.
  virtual const DeviceTexture* Resident(Graphics& graphics) const;

  /// For each frame in which it is shown larger than that: takes a step towards having the full page.
  void Sharpen() const;

  /// Higher than that of every texture made or written before.
  uint64_t Revision() const { return revision; }

  const std::string path;

 protected:
  static uint64_t NextRevision();

  mutable std::shared_ptr<DeviceTexture> device;
  mutable uint64_t revision = NextRevision();

 private:
  enum class Stage { Unread, Decoded, Resident, Broken };

  void ReadPixels(bool halfSuffices) const;
  /// Within the frame's share, but never less than a row or the making of the texture. False when nothing was done.
  bool UploadWithinShare(Graphics& graphics) const;
  /// Makes the texture, then sends rows until that many pixels have gone. Every step is counted against the share.
  void Upload(Graphics& graphics, int64_t pixels) const;
  int64_t Area() const;

  mutable std::mutex mutex;
  mutable Stage stage = Stage::Unread;
  /// What the device does not have yet, largest first. The last is being uploaded.
  mutable std::vector<Pixels> levels;
  mutable int uploadedRows = 0;
  mutable bool isHalfSize = false;
  mutable int64_t lastEnlargedFrame = -2;
  mutable double enlargedSince = 0;
  /// The full page on its way.
  mutable std::shared_ptr<Texture> sharper;
};

/// White, with an alpha that is written while the game runs: a page of glyphs. It starts clear, works without a
/// graphics device, and may be written from `Renderer::Draw`. Main thread only.
class DynamicTexture : public Texture {
 public:
  DynamicTexture(int width, int height);

  /// One byte of alpha to a pixel, rows from the top and `stride` bytes apart. v runs down the rows, as in an atlas.
  void Write(int x, int y, int columns, int rows, const uint8_t* alpha, int stride);
  void Clear();

  const DeviceTexture* Resident(Graphics& graphics) const override;

  const int width;
  const int height;

 private:
  std::vector<uint8_t> coverage;
  /// The rows that the device has not seen yet.
  mutable int staleFrom = 0;
  mutable int staleTo = 0;
};

}  // namespace engine
