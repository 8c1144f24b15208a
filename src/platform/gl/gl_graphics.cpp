/*
 * Turns a frame's batches of quads into OpenGL calls, limited to the boxes that need drawing. Each
 * draw deletes some dropped textures, clears the boxes, uploads all the vertices, and then sets
 * textures, program and stencil for each batch that touches a box. Programs are built when first
 * needed and kept by key. Textures may be released on any thread, because their destructor only
 * queues the id in a bin that the device and its textures share.
 */
#include "platform/gl/gl_graphics.h"

#include <fmt/format.h>

#include <bit>
#include <deque>
#include <limits>
#include <mutex>

#include "engine/base/error.h"
#include "engine/draw/texture.h"

namespace platform {

using namespace engine;

/// Textures that were dropped, on whatever thread, and wait to be deleted on the context's, with their pixels.
struct GlGraphics::Bin {
  // Guards `textures`, which destructors fill while the context's thread empties it.
  std::mutex mutex;
  std::deque<std::pair<GLuint, int64_t>> textures;
};

namespace {

/// Of textures deleted at a time, which a software driver takes half a millisecond a million to give back.
constexpr int64_t kPixelsDeletedAtOnce = 4 << 20;

}  // namespace

// Creating and writing need the context's thread, but destroying does not, as it makes no OpenGL
// call. Sharing the bin keeps it alive for textures that outlive the device.
class GlGraphics::GlTexture : public DeviceTexture {
 public:
  GlTexture(const TextureShape& shape, std::shared_ptr<Bin> bin) : shape(shape), bin(std::move(bin)) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, shape.levels, IsColor() ? GL_RGBA8 : GL_R8, shape.width, shape.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shape.levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    if (IsColor()) return;
    // A single channel is read back in all four, so a stored v becomes (v, v, v, v): premultiplied
    // white with coverage v. The shaders therefore need no case for the format.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }

  ~GlTexture() override {
    // Counts every level: 256 by 256 with three levels is 65536 + 16384 + 4096 = 86016 pixels.
    int64_t pixels = 0;
    for (int level = 0; level < shape.levels; ++level) {
      pixels += int64_t{shape.width >> level} * (shape.height >> level);
    }
    const std::lock_guard lock(bin->mutex);
    bin->textures.emplace_back(id, pixels);
  }

  // The rows must be tightly packed, as the device sets the unpack alignment to 1. This changes
  // the binding of the active unit, which `BindTextures` sets anew for each batch.
  void WriteRows(int level, int first, int count, const uint8_t* pixels) override {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, shape.width >> level, count, IsColor() ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, pixels);
  }

  GLuint id = 0;

 private:
  bool IsColor() const { return shape.format == TextureShape::Format::Color; }

  TextureShape shape;
  std::shared_ptr<Bin> bin;
};

namespace {

constexpr Color kBorder{0.04f, 0.03f, 0.055f, 1};

const void* AtOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void SetScissor(const Box& box) {
  // Rounds the edges and not the size, so boxes that share an edge neither overlap nor leave a
  // gap: an edge at 10.4 is 10 for both.
  const glm::ivec2 least(glm::round(box.min)), most(glm::round(box.max));
  glScissor(least.x, least.y, most.x - least.x, most.y - least.y);
}

// Marking sets the given bits wherever a fragment survives, and leaves the other bits alone.
// Testing writes nothing: `Inside` passes where one of the bits is set, the opposite use where
// none is. With bits 2 and a stored 3, 3 & 2 is not 0, so that pixel is inside.
void SetStencil(Stencil stencil) {
  const bool marks = stencil.use == Stencil::Use::Mark;
  Switch(GL_STENCIL_TEST, stencil.use != Stencil::Use::None);
  glStencilMask(marks ? stencil.bits : 0);
  glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
  if (marks) return glStencilFunc(GL_ALWAYS, stencil.bits, stencil.bits);
  glStencilFunc(stencil.use == Stencil::Use::Inside ? GL_NOTEQUAL : GL_EQUAL, 0, stencil.bits);
}

// A clear obeys the scissor but not blending, so this overwrites what was there. Alpha is written
// as 1 whatever the colour says.
void Fill(const Box& box, Color color) {
  if (box.IsEmpty()) return;
  SetScissor(box);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  char message[1024] = "";
  for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    const char* source = (stage == GL_VERTEX_SHADER ? vertexSource : fragmentSource).c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    // Keeps the first log that says something. Compiling is not checked by itself, since a shader
    // that failed also makes the link fail, and that decides below.
    if (!message[0]) glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // Only flags the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  if (!message[0]) glGetProgramInfoLog(program, sizeof message, nullptr, message);
  throw Error(std::string("The graphics driver rejects a shader: ") + message);
}

GlGraphics::GlGraphics() : bin(std::make_shared<Bin>()) {
  // Rows of one-byte pixels may have any width. At the default alignment of 4, a row of 5 bytes
  // would be read as taking 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);

  const uint8_t whitePixel[] = {255, 255, 255, 255};
  white = std::make_shared<GlTexture>(TextureShape{1, 1}, bin);
  white->WriteRows(0, 0, 1, whitePixel);

  GLuint indexBuffer = 0;
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindVertexArray(vertexArray);
  // The vertex array remembers this binding, so the index buffer's name need not be kept. Whoever
  // refills the indices must have the vertex array bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // Each pointer captures the array buffer bound at this moment, so `vertexBuffer` has to be bound
  // first.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), AtOffset(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), AtOffset(offsetof(Vertex, color)));
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), AtOffset(offsetof(Vertex, slot)));
  for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
}

std::shared_ptr<DeviceTexture> GlGraphics::CreateTexture(const TextureShape& shape) {
  // Gives back some dropped memory before taking more, even when many textures are made between
  // two frames.
  EmptyBin(kPixelsDeletedAtOnce);
  return std::make_shared<GlTexture>(shape, bin);
}

// The budget is checked before each deletion, so a texture larger than all of it still goes. With
// a budget of 4 million and three textures of 3 million each, two are deleted and the third waits.
// The oldest go first.
void GlGraphics::EmptyBin(int64_t mostPixels) {
  const std::lock_guard lock(bin->mutex);
  for (int64_t deleted = 0; deleted < mostPixels && !bin->textures.empty(); bin->textures.pop_front()) {
    glDeleteTextures(1, &bin->textures.front().first);
    deleted += bin->textures.front().second;
  }
}

void GlGraphics::DeleteDropped() { EmptyBin(std::numeric_limits<int64_t>::max()); }

void GlGraphics::Draw(const Frame& frame) { DrawWithin(frame, frame.damage, true); }

void GlGraphics::DrawAll(const Frame& frame) {
  const Box window{Vec2(0), frame.window};
  DrawWithin(frame, {&window, 1}, false);
}

// The boxes must not overlap: every batch is drawn once per box, so translucent quads would blend
// twice where two boxes meet. All boxes are cleared before the first batch is drawn.
void GlGraphics::DrawWithin(const Frame& frame, std::span<const Box> boxes, bool isDamage) {
  EmptyBin(kPixelsDeletedAtOnce);
  glViewport(0, 0, static_cast<GLsizei>(frame.window.x), static_cast<GLsizei>(frame.window.y));
  glEnable(GL_SCISSOR_TEST);
  for (const Box& box : boxes) Clear(frame, box);
  SendVertices(frame);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  for (const Batch& batch : frame.batches) {
    const auto touches = [&](const Box& box) { return batch.bounds.Overlaps(box); };
    if (std::ranges::none_of(boxes, touches)) continue;
    BindTextures(batch);
    const Program& program = ProgramFor(batch);
    glUseProgram(program.id);
    // The vertex shader multiplies by this and subtracts 1, so in a window 1080 high a y of 540
    // lands on 0, the middle.
    glUniform2f(program.pixelSize, 2 / frame.window.x, 2 / frame.window.y);
    // The plain fragment shader reads none of these uniforms, so they are not sent for it.
    if (const Effect& effect = batch.effect; effect.shader != Shader::Plain) {
      glUniformMatrix3x2fv(program.toBounds, 1, GL_FALSE, &effect.toBounds.x.x);
      glUniform4f(program.uvBox, effect.uv.min.x, effect.uv.min.y, effect.uv.max.x, effect.uv.max.y);
      glUniform4fv(program.values, Effect::kMostValues, &effect.values[0].x);
    }
    SetStencil(batch.stencil);
    for (size_t index = 0; index < boxes.size(); ++index) {
      const Box& box = boxes[index];
      const Box cut{glm::max(box.min, batch.scissor.min), glm::min(box.max, batch.scissor.max)};
      // Drawing all the frame, the boxes are not its damage, and nothing is known to be hidden.
      const size_t first = isDamage ? FirstShownQuad(frame, batch, index) : batch.firstQuad;
      // Quads are drawn from `first` to the batch's end, at six indices each. Starting at quad 3
      // skips 18 indices, or 72 bytes.
      const size_t end = batch.firstQuad + batch.quadCount;
      if (cut.IsEmpty() || !touches(box) || first >= end) continue;
      SetScissor(cut);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * (end - first)), GL_UNSIGNED_INT,
                     AtOffset(6 * first * sizeof(GLuint)));
    }
  }
  // Left on, these would also clip the caller's later clears and blits.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
}

// Only the first batch is asked about the stencil, so a frame that uses it must begin with a batch
// that marks. Otherwise marks from earlier frames remain.
void GlGraphics::Clear(const Frame& frame, const Box& box) {
  SetScissor(box);
  if (!frame.batches.empty() && frame.batches[0].stencil.use == Stencil::Use::Mark) {
    // Clearing obeys the stencil mask, which `SetStencil` leaves at 0 after a batch that does not
    // mark.
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  const Box window{{0, 0}, frame.window};
  const Box inView{glm::max(box.min, frame.viewport.min), glm::min(box.max, frame.viewport.max)};
  // The border goes under the whole box and the background then covers the part in view. A box
  // wholly inside the viewport skips the border.
  if (frame.viewport != window && inView != box) Fill(box, kBorder);
  Fill(inView, frame.background);
}

void GlGraphics::SendVertices(const Frame& frame) {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // Replaces the whole store, so the driver need not wait for draws that still read the old one.
  glBufferData(GL_ARRAY_BUFFER, frame.vertices.size() * sizeof(Vertex), frame.vertices.data(), GL_STREAM_DRAW);

  const size_t quads = frame.vertices.size() / 4;
  if (quads <= indexedQuads) return;
  // The index pattern is the same for every frame, so the buffer only ever grows: 100 quads make
  // room for 4096, and 5000 for 8192. Quad 1 uses vertices 4, 5, 6 and 4, 6, 7.
  indexedQuads = std::max<size_t>(4096, std::bit_ceil(quads));
  std::vector<GLuint> indices;
  indices.reserve(6 * indexedQuads);
  for (GLuint first = 0; first < 4 * indexedQuads; first += 4) {
    for (GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void GlGraphics::BindTextures(const Batch& batch) {
  // Units that the batch does not need get white, which also lets go of what they held.
  for (int unit = 0; unit < Batch::kMostTextures; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    // Creating or writing a texture binds it too, so the lookup comes before the binding that
    // counts. A texture with nothing resident is drawn white.
    const DeviceTexture* texture = batch.textures[unit] ? batch.textures[unit]->Resident(*this) : nullptr;
    glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture*>(texture ? texture : white.get())->id);
  }
}

// The shaders come with 0, 1, 2 or 4 samplers, so three textures round up to 4 and a count of 0
// gives 1. A single empty slot means a solid colour, which needs no sampling.
const GlGraphics::Program& GlGraphics::ProgramFor(const Batch& batch) {
  const bool isSolid = batch.textureCount == 1 && !batch.textures[0];
  const int samplers = isSolid ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(batch.textureCount)));
  return ProgramFor({batch.effect.shader, samplers, batch.stencil.use == Stencil::Use::Mark});
}

// The returned reference stays valid as more programs are added, since a map does not move its
// entries.
const GlGraphics::Program& GlGraphics::ProgramFor(const ProgramKey& key) {
  if (const auto known = programs.find(key); known != programs.end()) return known->second;

  const GLuint id = BuildProgram(VertexSource(key), FragmentSource(key));
  const auto uniform = [&](const char* name) { return glGetUniformLocation(id, name); };
  glUseProgram(id);
  // A program keeps its uniforms, so the samplers are tied to their units once, here. Names that
  // the linked program does not use get location -1, which OpenGL ignores when it is set.
  for (int unit = 0; unit < key.samplers; ++unit) glUniform1i(uniform(fmt::format("pages[{}]", unit).c_str()), unit);
  return programs[key] = {id, uniform("pixelSize"), uniform("toBounds"), uniform("uvBox"), uniform("values")};
}

void GlGraphics::WarmUp() {
  // Marks it as done before the work, so a second call returns at once.
  if (std::exchange(isWarm, true)) return;
  // A triangle with no area: nothing changes on the screen, but the driver prepares everything that drawing takes.
  const Vertex corners[3]{};
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture*>(white.get())->id);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(ProgramFor(ProgramKey{}).id);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace platform
