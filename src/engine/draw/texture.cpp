#include "engine/draw/texture.h"

#include <webp/decode.h>

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/content/content.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
/// About a millisecond of copying.
constexpr int kSliceBytes = 1 << 20;

Graphics* Device() { return Engine::GetPlatform().graphics; }

}  // namespace

void Texture::Decode() const {
  if (!Device()) return;
  const std::lock_guard lock(mutex);
  if (stage == Stage::Unread) ReadPixels();
}

bool Texture::UploadSome() const {
  const std::lock_guard lock(mutex);
  if (stage == Stage::Decoded) Upload(*Device(), std::max(1, kSliceBytes / (shape.width * kBytesPerPixel)));
  return stage != Stage::Decoded;
}

const DeviceTexture* Texture::Resident(Graphics& graphics) const {
  const std::lock_guard lock(mutex);
  if (stage == Stage::Unread) {
    stage = Stage::Broken;
    Guarded([&] { ReadPixels(); });
  }
  if (stage == Stage::Decoded) Upload(graphics, shape.height);
  return device.get();
}

void Texture::ReadPixels() const {
  const std::string file = Content::ReadFile(path);
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  const auto check = [&](bool isSound) {
    if (!isSound) throw ContentError(path + ": the picture is damaged");
  };

  check(WebPGetInfo(bytes, file.size(), &shape.width, &shape.height));
  const int stride = shape.width * kBytesPerPixel;
  const size_t size = static_cast<size_t>(stride) * shape.height;
  auto decoded = std::make_unique_for_overwrite<uint8_t[]>(size);
  check(WebPDecodeRGBAInto(bytes, file.size(), decoded.get(), size, stride));
  pixels = std::move(decoded);
  stage = Stage::Decoded;
}

void Texture::Upload(Graphics& graphics, int rows) const {
  if (!device) device = graphics.CreateTexture(shape);
  rows = std::min(rows, shape.height - uploadedRows);
  device->WriteRows(uploadedRows, rows, &pixels[static_cast<size_t>(uploadedRows) * shape.width * kBytesPerPixel]);
  uploadedRows += rows;
  if (uploadedRows < shape.height) return;
  pixels.reset();
  stage = Stage::Resident;
}

DynamicTexture::DynamicTexture(int width, int height)
    : Texture({}), width(width), height(height), coverage(static_cast<size_t>(width) * height), staleTo(height) {}

void DynamicTexture::Write(int x, int y, int columns, int rows, const uint8_t* alpha, int stride) {
  Require(x >= 0 && y >= 0 && columns >= 0 && x + columns <= width && y + rows <= height, "Writing outside a texture");
  if (columns == 0 || rows <= 0) return;
  for (int row = 0; row < rows; ++row) std::copy_n(alpha + row * stride, columns, &coverage[(y + row) * width + x]);
  staleFrom = std::min(staleFrom, y);
  staleTo = std::max(staleTo, y + rows);
}

void DynamicTexture::Clear() {
  std::ranges::fill(coverage, 0);
  staleFrom = 0;
  staleTo = height;
}

const DeviceTexture* DynamicTexture::Resident(Graphics& graphics) const {
  if (!device) device = graphics.CreateTexture({width, height, TextureShape::Format::Alpha});
  if (staleFrom < staleTo) device->WriteRows(staleFrom, staleTo - staleFrom, &coverage[staleFrom * width]);
  staleFrom = height;
  staleTo = 0;
  return device.get();
}

}  // namespace engine
