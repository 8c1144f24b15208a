#include "engine/draw/texture.h"

#include <algorithm>
#include <atomic>

#include "engine/app/engine.h"
#include "engine/app/jobs.h"
#include "engine/content/content.h"
#include "engine/draw/compositor.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// A desktop window shows a drawing at well under half its size, where thin lines would shimmer without these.
constexpr size_t kLevels = 3;
/// About a millisecond of copying.
constexpr int kSlicePixels = 1 << 19;
/// Seconds. What is enlarged only in passing, as in a transition, is not worth four times the memory.
constexpr double kPassingZoom = 2;

Graphics* Device() { return Engine::GetPlatform().graphics; }

std::optional<std::string> ReadHalfSizeCopy(const std::string& path) {
  return Engine::GetPlatform().content->Read(path.substr(0, path.rfind('.')) + ".half.webp");
}

}  // namespace

void Texture::Decode() const {
  if (!Device()) return;
  const std::lock_guard lock(mutex);
  if (stage == Stage::Unread) ReadPixels(Compositor::IsWindowSmall());
}

bool Texture::UploadSome() const {
  const std::lock_guard lock(mutex);
  if (stage == Stage::Decoded) UploadSlice(*Device());
  return stage != Stage::Decoded;
}

const DeviceTexture* Texture::Resident(Graphics& graphics) const {
  const std::lock_guard lock(mutex);
  if (stage == Stage::Unread) {
    stage = Stage::Broken;
    // A graphics device that is not the engine's only takes photographs, and would never get the full page.
    Guarded([&] { ReadPixels(Device() && Compositor::IsWindowSmall()); });
  }
  while (stage == Stage::Decoded) UploadSlice(graphics);
  return device.get();
}

void Texture::Sharpen() const {
  const std::lock_guard lock(mutex);
  if (!isHalfSize || stage != Stage::Resident) return;
  if (std::exchange(lastEnlargedFrame, Time::Frame()) + 1 < Time::Frame()) enlargedSince = Time::RealNow();
  if (!sharper) {
    if (Time::RealNow() - enlargedSince < kPassingZoom) return;
    sharper = std::make_shared<Texture>(path);
    const auto read = [full = sharper] {
      const std::lock_guard lock(full->mutex);
      full->ReadPixels(false);
    };
    Jobs::Run(read, [](const std::string& problem) {
      if (!problem.empty()) Log::Write(LogLevel::Error, problem);
    });
    return;
  }

  const std::shared_ptr<Texture> full = sharper;
  const std::unique_lock notBeingRead(full->mutex, std::try_to_lock);
  if (!notBeingRead || full->stage != Stage::Decoded) return;
  full->UploadSlice(*Device());
  if (full->stage != Stage::Resident) return;
  device = full->device;
  revision = NextRevision();
  isHalfSize = false;
  sharper.reset();
}

uint64_t Texture::NextRevision() {
  static std::atomic<uint64_t> latest = 0;
  return ++latest;
}

void Texture::ReadPixels(bool halfSuffices) const {
  std::optional<std::string> file = halfSuffices ? ReadHalfSizeCopy(path) : std::nullopt;
  isHalfSize = file.has_value();
  std::optional<Pixels> pixels = Pixels::FromWebp(file ? std::move(*file) : Content::ReadFile(path));
  if (!pixels) throw ContentError(path + ": the picture is damaged");
  levels.push_back(std::move(*pixels));
  while (levels.size() + isHalfSize < kLevels && std::min(levels.back().width, levels.back().height) >= 2) {
    levels.push_back(levels.back().Halved());
  }
  stage = Stage::Decoded;
}

void Texture::UploadSlice(Graphics& graphics) const {
  const int count = static_cast<int>(levels.size());
  if (!device) device = graphics.CreateTexture({levels[0].width, levels[0].height, TextureShape::Format::Color, count});

  for (int budget = kSlicePixels; budget > 0 && !levels.empty();) {
    const Pixels& level = levels.back();
    const int rows = std::min(budget / level.width + 1, level.height - uploadedRows);
    device->WriteRows(static_cast<int>(levels.size()) - 1, uploadedRows, rows, level.Row(uploadedRows));
    budget -= rows * level.width;
    uploadedRows += rows;
    if (uploadedRows == level.height) {
      levels.pop_back();
      uploadedRows = 0;
    }
  }
  if (levels.empty()) stage = Stage::Resident;
}

DynamicTexture::DynamicTexture(int width, int height)
    : Texture({}), width(width), height(height), coverage(static_cast<size_t>(width) * height), staleTo(height) {}

void DynamicTexture::Write(int x, int y, int columns, int rows, const uint8_t* alpha, int stride) {
  Require(x >= 0 && y >= 0 && columns >= 0 && x + columns <= width && y + rows <= height, "Writing outside a texture");
  if (columns == 0 || rows <= 0) return;
  for (int row = 0; row < rows; ++row) std::copy_n(alpha + row * stride, columns, &coverage[(y + row) * width + x]);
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
  staleFrom = height;
  staleTo = 0;
  return device.get();
}

}  // namespace engine
