#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/draw/frame.h"
#include "engine/ports/graphics.h"
#include "platform/gl/shaders.h"

namespace platform {

/// Compiles and links a program; throws the compiler's words when that fails.
GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource);

/// Draws with OpenGL ES 3 into whatever framebuffer is bound, which needs eight bits of stencil. The context must be
/// current whenever this is used; what this made goes with the context.
class GlGraphics : public engine::Graphics {
 public:
  GlGraphics();

  std::shared_ptr<engine::DeviceTexture> CreateTexture(const engine::TextureShape& shape) override;
  /// Draws the frame's damage, and leaves the rest of the framebuffer as it was.
  void Draw(const engine::Frame& frame) override;
  /// Draws the whole window, for a framebuffer that holds nothing yet.
  void DrawAll(const engine::Frame& frame);
  /// Builds the program of a plain picture and draws nothing with it, once. A software driver spends about 15 ms on
  /// its first program, which is better spent while the first scene's pictures are still being decoded.
  void WarmUp();
  /// Deletes at once what would otherwise go over the next frames, so that the memory that is in use can be measured.
  void DeleteDropped();

 private:
  class GlTexture;
  struct Bin;
  struct Program {
    GLuint id;
    GLint pixelSize, toBounds, uvBox, values;
  };

  const Program& ProgramFor(const engine::Batch& batch);
  const Program& ProgramFor(const ProgramKey& key);
  /// `isDamage` when the boxes are the frame's damage, whose hidden quads are skipped.
  void DrawWithin(const engine::Frame& frame, std::span<const engine::Box> boxes, bool isDamage);
  void Clear(const engine::Frame& frame, const engine::Box& box);
  void SendVertices(const engine::Frame& frame);
  void BindTextures(const engine::Batch& batch);
  /// A released location would stall a frame, so its textures go over several: this many pixels' worth at a time.
  void EmptyBin(int64_t mostPixels);

  std::shared_ptr<Bin> bin;
  std::shared_ptr<engine::DeviceTexture> white;
  std::map<ProgramKey, Program> programs;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  size_t indexedQuads = 0;
  bool isWarm = false;
};

}  // namespace platform
