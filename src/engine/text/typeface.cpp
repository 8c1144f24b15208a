/*
 * Reads one font through two libraries that work on the same bytes: HarfBuzz picks and places the
 * glyphs, and FreeType draws them as coverage. Both number the glyphs alike, so an id from Shape
 * can go straight to Render. Shape divides font units by the em, while Render works in pixels and
 * sets the size on the one FreeType face, so its calls must not overlap.
 */
#include "engine/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/content/content.h"

namespace engine {
namespace {

// Owns an object of a C library and releases it with that library's own function, on early returns
// and exceptions too.
template <class Pointer, auto Free>
using Handle = std::unique_ptr<std::remove_pointer_t<Pointer>, decltype([](Pointer pointer) { Free(pointer); })>;

/// No optional ligatures, so that letters can appear one by one; and digits of one height.
constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
                                      {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

}  // namespace

struct Typeface::Handles {
  ~Handles() {
    // Closing the library also frees the face. The stroker has to go before it, as it uses the
    // library's memory. Members that are still null do no harm, so this also serves a constructor
    // that throws halfway.
    hb_font_destroy(font);
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  hb_font_t* font = nullptr;
  float em = 1;  ///< In the font's own units.
};

// Neither library copies the bytes, so file is declared before handles and is destroyed after
// them.
Typeface::Typeface(const std::string& path) : file(Content::ReadFile(path)), handles(std::make_unique<Handles>()) {
  Handles& h = *handles;
  const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
  // FreeType returns 0 for success, so the chain stops at the first failure.
  if (FT_Init_FreeType(&h.library) || FT_New_Memory_Face(h.library, bytes, std::ssize(file), 0, &h.face) ||
      !FT_IS_SCALABLE(h.face) || FT_Stroker_New(h.library, &h.stroker)) {
    throw ContentError(path + ": not a font that can be read");
  }
  h.em = h.face->units_per_EM;

  const Handle<hb_blob_t*, hb_blob_destroy> blob(
      hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Handle<hb_face_t*, hb_face_destroy> face(hb_face_create(blob.get(), 0));
  // The font keeps the face alive, and the face the blob, so the local handles may let go. Its
  // scale starts as units per em, which is why lengths are divided by em.
  h.font = hb_font_create(face.get());
}

// Defined here because unique_ptr needs the complete Handles to destroy it.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(handles->font, character, &glyph);
}

float Typeface::CapHeight() const {
  hb_codepoint_t glyph = 0;
  hb_glyph_extents_t extents{};
  const bool known = hb_font_get_nominal_glyph(handles->font, 'H', &glyph) &&
                     hb_font_get_glyph_extents(handles->font, glyph, &extents);
  // The top of an H: 1500 of 2000 units gives 0.75. A font without one gets 0.7.
  return known ? extents.y_bearing / handles->em : 0.7f;
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text, int begin, int end, bool rightToLeft) const {
  const Handle<hb_buffer_t*, hb_buffer_destroy> owned(hb_buffer_create());
  hb_buffer_t* buffer = owned.get();
  // Passing the whole text lets HarfBuzz see the neighbours of the run, which joined scripts need,
  // and makes the clusters indices into the text rather than into the run.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), begin, end - begin);
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Left open, the language would be that of the machine.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  // Direction and language are set by now, so this only fills in the script.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(handles->font, buffer, kFeatures, std::size(kFeatures));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<Glyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), places[i].x_advance / handles->em,
                      Vec2(places[i].x_offset, places[i].y_offset) / handles->em});
  }
  return glyphs;
}

Typeface::Bitmap Typeface::Render(uint32_t id, int size, float rim) const {
  const Handles& h = *handles;
  FT_Glyph glyph = nullptr;
  if (FT_Set_Pixel_Sizes(h.face, 0, size) || FT_Load_Glyph(h.face, id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(h.face->glyph, &glyph)) {
    return {};
  }
  if (rim > 0) {
    // FreeType measures in 64ths of a pixel: a rim of 1.5 is 96.
    FT_Stroker_Set(h.stroker, std::lround(rim * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, h.stroker, false, true);
  }
  const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
  // Conversion replaces the glyph when it succeeds and leaves the old one when it fails, so
  // ownership is taken only now.
  const Handle<FT_Glyph, FT_Done_Glyph> owned(glyph);
  if (failed) return {};

  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
  Bitmap bitmap{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left, drawn.top};
  for (int row = 0; row < bitmap.height; ++row) {
    // Rows may be padded to pitch bytes, so they are copied one by one and end up tightly packed.
    const uint8_t* pixels = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
  }
  return bitmap;
}

}  // namespace engine
