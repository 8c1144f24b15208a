/*
 * Brings atlas pages from content to the graphics device in steps: pixels are decoded, often on a
 * worker, then sent as rows under a budget that is renewed each frame. `Resident` finishes at once
 * whatever steps are left when a page has to be drawn. The mutex of a texture guards its stage,
 * levels and upload position, and the private helpers expect it to be held. `Sharpen` swaps a
 * half-size page for a full one that is loaded as a second texture, and `DynamicTexture` goes its
 * own way, sending only the rows that have changed.
 */
#include "engine/draw/texture.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "engine/app/engine.h"
#include "engine/app/jobs.h"
#include "engine/content/content.h"
#include "engine/draw/compositor.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// A desktop window shows a drawing at well under half its size, where thin lines would shimmer without these.
constexpr size_t kLevels = 3;
/// Seconds. What is enlarged only in passing, as in a transition, is not worth four times the memory.
constexpr double kPassingZoom = 2;
constexpr int64_t kEverything = std::numeric_limits<int64_t>::max();
/// Than making a texture of the same size, with a software driver.
constexpr int64_t kCheaperToWrite = 8;

Graphics* Device() { return Engine::GetPlatform().graphics; }

/// Main thread only.
struct Share {
  int64_t frame = -1;
  int64_t left = 0;
  int64_t lastGivenWay = -1;
};

Share& TheShare() {
  static Share share;
  // Frames count from 0 again in another engine.
  if (Time::Frame() < share.frame) share = {};
  // Only the first call in a frame renews the share, so what the pages spend adds up until the
  // next frame.
  if (std::exchange(share.frame, Time::Frame()) != Time::Frame()) {
    share.left = share.frame <= share.lastGivenWay ? 0 : Texture::kPixelsPerFrame;
  }
  return share;
}

/// What is left of `kPixelsPerFrame` in the present frame.
int64_t& ShareLeft() { return TheShare().left; }

// `a/page.webp` has its copy at `a/page.half.webp`.
std::optional<std::string> ReadHalfSizeCopy(const std::string& path) {
  return Engine::GetPlatform().content->Read(path.substr(0, path.rfind('.')) + ".half.webp");
}

}  // namespace

void Texture::Decode() const {
  if (!Device()) return;
  const std::lock_guard lock(mutex);
  // If reading throws, the stage stays `Unread`, and `Resident` will try once more.
  if (stage == Stage::Unread) ReadPixels(Compositor::IsWindowSmall());
}

bool Texture::UploadSome() const {
  const std::lock_guard lock(mutex);
  while (stage == Stage::Decoded && UploadWithinShare(*Device())) continue;
  // Also true for a page that is unread or broken, as it has no decoded pixels waiting.
  return stage != Stage::Decoded;
}

const DeviceTexture* Texture::Resident(Graphics& graphics) const {
  const std::lock_guard lock(mutex);
  if (stage == Stage::Unread) {
    // Set before reading, so that a failure leaves it in place and later frames do not read the
    // file again. `ReadPixels` moves on to `Decoded` when it succeeds.
    stage = Stage::Broken;
    // A graphics device that is not the engine's only takes photographs, and would never get the full page.
    Guarded([&] { ReadPixels(Device() && Compositor::IsWindowSmall()); });
  }
  // What must be drawn now does not wait, but the pages on their way give way to it.
  if (stage == Stage::Decoded) Upload(graphics, kEverything);
  return device.get();
}

void Texture::Sharpen() const {
  const std::lock_guard lock(mutex);
  if (!isHalfSize || stage != Stage::Resident) return;
  // A skipped frame restarts the clock: last enlarged in frame 7, a call in frame 8 goes on
  // counting, but one in frame 9 begins anew.
  if (std::exchange(lastEnlargedFrame, Time::Frame()) + 1 < Time::Frame()) enlargedSince = Time::RealNow();
  if (!sharper) {
    if (Time::RealNow() - enlargedSince < kPassingZoom) return;
    sharper = std::make_shared<Texture>(path);
    // The job shares ownership of the new texture, so this one can be dropped meanwhile. If the
    // read fails, `sharper` stays set but never becomes `Decoded`: the half-size page remains in
    // use and the read is not repeated.
    const auto read = [full = sharper] {
      const std::lock_guard lock(full->mutex);
      full->ReadPixels(false);
    };
    Jobs::Run(read, [](const std::string& problem) {
      if (!problem.empty()) Log::Write(LogLevel::Error, problem);
    });
    return;
  }

  // This copy must be declared before the lock. `sharper.reset()` below may let go the last other
  // owner, and the mutex has to be unlocked before the texture that holds it is destroyed.
  const std::shared_ptr<Texture> full = sharper;
  // A worker may hold the lock for the whole decoding; the main thread tries again on a later call
  // instead of waiting.
  const std::unique_lock notBeingRead(full->mutex, std::try_to_lock);
  if (!notBeingRead || full->stage != Stage::Decoded) return;
  full->UploadWithinShare(*Device());
  if (full->stage != Stage::Resident) return;
  // The half-size texture is replaced only once the full one has all its rows, and the new
  // revision marks the change.
  device = full->device;
  revision = NextRevision();
  isHalfSize = false;
  sharper.reset();
}

// Called in frame 10, it leaves nothing for the rest of 10 and for 11; frame 12 has a full share
// again.
void Texture::GiveWay() {
  Share& share = TheShare();
  share.left = 0;
  share.lastGivenWay = Time::Frame() + 1;
}

uint64_t Texture::NextRevision() {
  // Atomic because textures may be constructed on several threads at once.
  static std::atomic<uint64_t> latest = 0;
  return ++latest;
}

void Texture::ReadPixels(bool halfSuffices) const {
  std::optional<std::string> file = halfSuffices ? ReadHalfSizeCopy(path) : std::nullopt;
  isHalfSize = file.has_value();
  std::optional<Pixels> pixels = Pixels::FromWebp(file ? std::move(*file) : Content::ReadFile(path));
  if (!pixels) throw ContentError(path + ": the picture is damaged");
  levels.push_back(std::move(*pixels));
  // The half-size copy stands in for the first level, so it gets one level fewer: a page 2048 wide
  // has levels of 2048, 1024 and 512, its copy 1024 and 512.
  while (levels.size() + isHalfSize < kLevels && std::min(levels.back().width, levels.back().height) >= 2) {
    levels.push_back(levels.back().Halved());
  }
  stage = Stage::Decoded;
}

int64_t Texture::Area() const {
  int64_t area = 0;
  for (const Pixels& level : levels) area += static_cast<int64_t>(level.width) * level.height;
  return area;
}

bool Texture::UploadWithinShare(Graphics& graphics) const {
  int64_t& left = ShareLeft();
  const bool isCounted = &graphics == Device();
  if (isCounted && left <= 0) return false;
  // A texture is made whole, and a large one in a frame of its own.
  const int64_t cost = device ? levels.back().width / kCheaperToWrite : Area();
  // Something dearer than what is left waits for an untouched share, and then goes ahead even if
  // it exceeds that. A page of 2048 by 2048 with its levels costs 5505024 against a share of
  // 3145728; without this exception it would never be made.
  if (isCounted && cost > left && left < Texture::kPixelsPerFrame) return false;
  Upload(graphics, isCounted ? std::max(left, cost) : kEverything);
  return true;
}

void Texture::Upload(Graphics& graphics, int64_t pixels) const {
  int64_t spent = 0;
  if (!device) {
    spent = Area();
    const int count = static_cast<int>(levels.size());
    device = graphics.CreateTexture({levels[0].width, levels[0].height, TextureShape::Format::Color, count});
  }
  // The smallest level goes first, from the back. `uploadedRows` outlives the call, so the next
  // one resumes in the middle of a level.
  while (spent < pixels && !levels.empty()) {
    const Pixels& level = levels.back();
    const int64_t affordable = (pixels - spent) / level.width * kCheaperToWrite;
    const int rows = static_cast<int>(std::clamp<int64_t>(affordable, 1, level.height - uploadedRows));
    device->WriteRows(static_cast<int>(levels.size()) - 1, uploadedRows, rows, level.Row(uploadedRows));
    // Rounded up, so that even a row of one pixel costs something: 3 rows of 100 cost 307 / 8 =
    // 38.
    spent += (static_cast<int64_t>(rows) * level.width + kCheaperToWrite - 1) / kCheaperToWrite;
    uploadedRows += rows;
    if (uploadedRows == level.height) {
      // Frees the level's memory as soon as the device has its rows; `level` must not be used
      // after this.
      levels.pop_back();
      uploadedRows = 0;
    }
  }
  if (levels.empty()) stage = Stage::Resident;
  // May go below zero; the next frame starts afresh and does not pay off the debt.
  if (&graphics == Device()) ShareLeft() -= spent;
}

// All rows start out stale, so the first `Resident` sends the cleared coverage to the new device
// texture.
DynamicTexture::DynamicTexture(int width, int height)
    : Texture({}), width(width), height(height), coverage(static_cast<size_t>(width) * height), staleTo(height) {}

void DynamicTexture::Write(int x, int y, int columns, int rows, const uint8_t* alpha, int stride) {
  Require(x >= 0 && y >= 0 && columns >= 0 && x + columns <= width && y + rows <= height, "Writing outside a texture");
  if (columns == 0 || rows <= 0) return;
  for (int row = 0; row < rows; ++row) std::copy_n(alpha + row * stride, columns, &coverage[(y + row) * width + x]);
  // One range spans all writes since the last upload: rows 10 to 20 and 40 to 50 send 10 to 50.
  staleFrom = std::min(staleFrom, y);
  staleTo = std::max(staleTo, y + rows);
  revision = NextRevision();
}

void DynamicTexture::Clear() {
  std::ranges::fill(coverage, 0);
  staleFrom = 0;
  staleTo = height;
  revision = NextRevision();
}

const DeviceTexture* DynamicTexture::Resident(Graphics& graphics) const {
  if (!device) device = graphics.CreateTexture({width, height, TextureShape::Format::Alpha});
  if (staleFrom < staleTo) device->WriteRows(0, staleFrom, staleTo - staleFrom, &coverage[staleFrom * width]);
  // An empty range, from `height` to 0, lets the `min` and `max` of the next write take over its
  // rows exactly.
  staleFrom = height;
  staleTo = 0;
  return device.get();
}

}  // namespace engine
