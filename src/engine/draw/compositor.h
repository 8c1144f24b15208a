#pragma once

#include <atomic>

#include "engine/base/module.h"
#include "engine/draw/damage.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/frame.h"
#include "engine/draw/sprite_mask.h"

namespace engine {

class Batcher;

/// Turns the scene into frames for a graphics device. It needs no device itself, so draw calls can be counted anywhere.
/// A steady frame allocates nothing.
class Compositor : public Module<Compositor> {
 public:
  /// Makes the frame for the scene as it stands. False when it looks like the one that was drawn last.
  static bool Compose() { return Get().ComposeFrame(); }
  /// What `Compose` made. Its textures last until the next step.
  static const Frame& Latest() { return Get().frame; }
  static size_t DrawCalls() { return Latest().batches.size(); }

  /// The window has lost its picture: the next frame counts as new.
  static void Invalidate() { Get().isLost = true; }
  /// Whether every frame that looks different is drawn whole, as for a device that does not keep its last picture.
  static void SetDrawsInFull(bool inFull) { Get().drawsInFull = inFull; }

  /// Whether half-size pages are enough for what is shown at its usual size. Safe on any thread.
  static bool IsWindowSmall() { return Get().isWindowSmall; }

 private:
  bool ComposeFrame();
  void MarkMasks(Batcher& batcher);
  uint8_t MaskBitsFor(const Renderer& renderer) const;

  std::atomic<bool> isWindowSmall = true;
  bool drawsInFull = false;
  bool isLost = true;
  DrawList list;
  Damage damage;
  Frame frame;
  Frame former;
  /// What each bit of the stencil stands for in this frame.
  std::vector<std::optional<MaskRange>> maskRanges;
};

}  // namespace engine
