/*
 * Finds the parts of the window that differ between two frames, as a few boxes that do not
 * overlap. `Describe` gives each quad a hash and its pixel bounds, `Compare` walks the quads of
 * both frames side by side, and `Add` collects the bounds of those that went, came or changed.
 * When the whole picture is new, the comparison is skipped and one box covers the window.
 */
#include "engine/draw/damage.h"

#include <algorithm>
#include <bit>

#include "engine/draw/texture.h"

namespace engine {
namespace {

/// How far ahead a quad that went missing is looked for.
constexpr size_t kLookAhead = 48;

// Multiplying after each value makes the order count, so the same numbers in other places give
// another hash.
uint64_t Mix(uint64_t hash, uint64_t value) { return (hash ^ value) * 0x100000001b3ull; }

uint64_t HashOf(const Vertex& vertex) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const float value : {vertex.x, vertex.y, vertex.u, vertex.v}) hash = Mix(hash, std::bit_cast<uint32_t>(value));
  return Mix(hash, vertex.color);
}

// The slot is left out here and in the hash: the same quad may get another one when its neighbours
// change, and the texture itself is compared instead.
bool SameCorner(const Vertex& a, const Vertex& b) {
  return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

// Textures and quad counts are left out, so that a quad which merely moved to another batch still
// counts as the same.
bool SameState(const Batch& a, const Batch& b) {
  return a.scissor == b.scissor && a.stencil == b.stencil && a.effect == b.effect;
}

float Area(const Box& box) { return box.IsEmpty() ? 0 : box.Size().x * box.Size().y; }

Box Union(const Box& a, const Box& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Box Intersection(const Box& a, const Box& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

/// Whether two boxes overlap or touch, so that one box for both costs nothing.
bool Meet(const Box& a, const Box& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

void Damage::Find(Frame& frame, const Frame& former, bool isNew) {
  // Needed even when the frame is new, since it also sets the batch bounds.
  Describe(frame);
  frame.damage.clear();
  if (isNew || frame.window != former.window || frame.viewport != former.viewport ||
      frame.background != former.background) {
    frame.damage.push_back({Vec2(0), frame.window});
  } else {
    Compare(frame, former);
  }
}

void Damage::Describe(Frame& frame) {
  quads.clear();
  const Box window{Vec2(0), frame.window};
  for (uint32_t index = 0; index < frame.batches.size(); ++index) {
    Batch& batch = frame.batches[index];
    const Box cut = Intersection(batch.scissor, window);
    uint64_t state = static_cast<uint64_t>(batch.stencil.use) << 8 | batch.stencil.bits;
    for (const float edge : {batch.scissor.min.x, batch.scissor.min.y, batch.scissor.max.x, batch.scissor.max.y}) {
      state = Mix(state, std::bit_cast<uint32_t>(edge));
    }
    // The shader alone goes into the hash; differing effect values are caught by `SameState`.
    state = Mix(state, static_cast<uint64_t>(batch.effect.shader));
    batch.bounds = {Vec2(0), Vec2(0)};
    for (size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      const Vertex* corners = &frame.vertices[4 * quad];
      const Texture* texture = batch.textures[static_cast<size_t>(corners[0].slot)];
      Vec2 least = {corners[0].x, corners[0].y}, most = least;
      uint64_t hash = Mix(state, reinterpret_cast<uintptr_t>(texture));
      for (int corner = 0; corner < 4; ++corner) {
        least = glm::min(least, Vec2(corners[corner].x, corners[corner].y));
        most = glm::max(most, Vec2(corners[corner].x, corners[corner].y));
        hash = Mix(hash, HashOf(corners[corner]));
      }
      // Only pixels whose middles a quad covers are drawn.
      Box bounds = Intersection({glm::floor(least), glm::ceil(most)}, cut);
      if (bounds.IsEmpty()) bounds = {Vec2(0), Vec2(0)};
      if (!bounds.IsEmpty()) batch.bounds = batch.bounds.IsEmpty() ? bounds : Union(batch.bounds, bounds);
      // Quads that show nothing are listed too, with an empty box that `Add` ignores.
      quads.push_back(
          {hash, texture, texture ? texture->Revision() : 0, index, static_cast<uint32_t>(4 * quad), bounds});
    }
  }
}

bool Damage::Same(const Frame& frame, const Quad& quad, const Frame& former, const Quad& formerQuad) const {
  // The hash turns most differing quads away cheaply. Equal hashes prove nothing, so the state and
  // the corners are still compared, and the revision tells when a texture's content has changed.
  if (quad.hash != formerQuad.hash || quad.texture != formerQuad.texture || quad.revision != formerQuad.revision ||
      !SameState(frame.batches[quad.batch], former.batches[formerQuad.batch])) {
    return false;
  }
  for (uint32_t corner = 0; corner < 4; ++corner) {
    if (!SameCorner(frame.vertices[quad.first + corner], former.vertices[formerQuad.first + corner])) return false;
  }
  return true;
}

// The quads that are kept must be in the same order in both frames, so this walks both, and where they differ looks
// a little way ahead for the one that the other frame has next.
void Damage::Compare(Frame& frame, const Frame& former) {
  const auto same = [&](size_t now, size_t before) { return Same(frame, quads[now], former, formerQuads[before]); };
  size_t now = 0, before = 0;
  while (now < quads.size() && before < formerQuads.size()) {
    if (same(now, before)) {
      ++now, ++before;
      continue;
    }
    // If the former frame had A B C and this one has A C, the walk stops at C against B. `gone`
    // finds C one step ahead, B's bounds become damage, and the walk goes on with C in both.
    size_t gone = before + 1, come = now + 1;
    while (gone < std::min(formerQuads.size(), before + kLookAhead) && !same(now, gone)) ++gone;
    while (come < std::min(quads.size(), now + kLookAhead) && !same(come, before)) ++come;
    const bool foundGone = gone < std::min(formerQuads.size(), before + kLookAhead);
    const bool foundCome = come < std::min(quads.size(), now + kLookAhead);
    // Takes the shorter way when both searches succeed, as skipping fewer quads damages less; a
    // tie goes to the former frame.
    if (foundGone && (!foundCome || gone - before <= come - now)) {
      for (; before < gone; ++before) Add(formerQuads[before].bounds, frame);
    } else if (foundCome) {
      for (; now < come; ++now) Add(quads[now].bounds, frame);
    } else {
      // Neither quad turns up nearby, as when one has moved: its old place must be cleared and its
      // new one drawn.
      Add(formerQuads[before++].bounds, frame);
      Add(quads[now++].bounds, frame);
    }
  }
  for (; before < formerQuads.size(); ++before) Add(formerQuads[before].bounds, frame);
  for (; now < quads.size(); ++now) Add(quads[now].bounds, frame);
}

// Boxes never overlap, since what lies in two would be drawn twice.
void Damage::Add(Box box, Frame& frame) const {
  if (box.IsEmpty()) return;
  std::vector<Box>& boxes = frame.damage;
  // Starts over after each merger, because the larger box may now meet one that was passed before.
  // Each round removes a box, so it ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto other = boxes.begin(); other != boxes.end(); ++other) {
      if (!Meet(*other, box)) continue;
      box = Union(box, *other);
      boxes.erase(other);
      merged = true;
      break;
    }
  }
  if (boxes.size() < kMostBoxes) return boxes.push_back(box);

  // Joins it to the box that grows least for it.
  auto cheapest = boxes.begin();
  float least = 0;
  for (auto other = boxes.begin(); other != boxes.end(); ++other) {
    // The area that would be drawn for nothing: two boxes of 10 by 10 with a gap of 10 between
    // them join to 300, which is 100 more than both.
    const float growth = Area(Union(*other, box)) - Area(*other) - Area(box);
    if (other == boxes.begin() || growth < least) cheapest = other, least = growth;
  }
  const Box joined = Union(*cheapest, box);
  boxes.erase(cheapest);
  // The joined box may meet others, so it goes through the same steps. The list is one shorter by
  // now, so there is room for it.
  Add(joined, frame);
}

}  // namespace engine
