/*
 * Breaks text into lines, shrinks it to fit and renders glyphs through FreeType. `Typeset` calls
 * `SetLines` at ever smaller sizes; that takes lines from `Face::TakeLine` and stores each glyph
 * with its pen. Advances are cached in ems, so one measurement serves all sizes. `Rasterize` sets
 * the size on the shared face at every call, so calls for different sizes may be mixed. `Stamp`
 * builds on it to write letters into a picture.
 */
#include "engine/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <array>
#include <map>
#include <unordered_map>

#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/ui/utf8.h"

namespace boleia {
namespace {

// In ems. The baseline is where capitals come out centred in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.245f;
constexpr float kShrinkStep = 0.05f;
constexpr float kSubpixels = 64;  // FreeType's unit

struct Metrics {
  uint32_t index;
  float advance;  // in ems
};

struct Face {
  FT_Face handle = nullptr;
  std::unordered_map<char32_t, Metrics> known;

  const Metrics& Measure(char32_t letter) {
    const auto [entry, added] = known.try_emplace(letter);
    if (added) {
      const FT_UInt index = FT_Get_Char_Index(handle, letter);
      FT_Fixed advance = 0;
      // Unscaled advances come in font units: 1024 of 2048 to the em is 0.5.
      FT_Get_Advance(handle, index, FT_LOAD_NO_SCALE, &advance);
      entry->second = {index, static_cast<float>(advance) / handle->units_per_EM};
    }
    return entry->second;
  }

  float Width(std::string_view text) {
    float width = 0;
    while (!text.empty()) width += Measure(TakeLetter(text)).advance;
    return width;
  }

  // Removes a line from the text: up to a line break, or as many words as fit.
  std::string_view TakeLine(std::string_view& text, float room) {
    size_t end = std::min(text.find('\n'), text.size());
    while (Width(text.substr(0, end)) > room) {
      const size_t space = text.rfind(' ', end - 1);
      // A first word wider than the room stays whole and sticks out, so that the loop ends;
      // `Typeset` may then try a smaller size.
      if (space == text.npos || space == 0) break;
      end = space;
    }
    const std::string_view line = text.substr(0, end);
    // Drops the space or line break as well. A break at the very end of the text therefore starts
    // no further line.
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
  }
};

}  // namespace

struct Fonts::Faces {
  FT_Library library = nullptr;
  std::array<Face, 3> faces;
  std::map<std::string, uint32_t, std::less<>> icons;

  ~Faces() { FT_Done_FreeType(library); }
  Face& operator[](Typeface face) { return faces[static_cast<size_t>(face)]; }
};

Fonts::Fonts(Engine& engine) : faces_(std::make_unique<Faces>()) {
  FT_Init_FreeType(&faces_->library);
  const Data data = engine.LoadData("fonts.toml");
  // The keys stand in the order of `Typeface`, which indexes the array.
  for (Face* face = faces_->faces.data(); const char* key : {"regular", "bold", "icons"}) {
    const auto file = engine.options.dataDir / data.Get<std::string>(key);
    if (FT_New_Face(faces_->library, file.c_str(), 0, &face++->handle) != 0) {
      data[key].Fail("cannot read the font " + file.string() + "; install what packages.txt lists");
    }
  }
  data.RejectUnread();
}

Fonts::~Fonts() = default;

void Fonts::Typeset(std::string_view text, const TextFormat& format, TextBlock& block) {
  // With a minimum of 0.6 it tries 1, 0.95, 0.9 and so on down to 0.6, and keeps that last setting
  // even if it does not fit.
  for (float scale = 1;; scale = std::max(scale - kShrinkStep, format.minScale)) {
    block.size = format.size * scale;
    SetLines(text, format, block);
    // The space above the first line and below the last may stick out.
    const Vec2 needed = block.extent - Vec2(0, (kLineHeight - 1) * block.size);
    if ((needed.x <= format.room.x && needed.y <= format.room.y) || scale <= format.minScale) break;
  }
}

void Fonts::SetLines(std::string_view text, const TextFormat& format, TextBlock& block) {
  const Typeface typeface = format.bold ? Typeface::Bold : Typeface::Regular;
  Face& face = (*faces_)[typeface];
  block.letters.clear();
  block.extent = {};
  // An empty text still runs once and gets the height of one line.
  do {
    auto line = face.TakeLine(text, format.wrap ? format.room.x / block.size : kInfinity);
    const float width = face.Width(line) * block.size;
    block.extent = {std::max(block.extent.x, width), block.extent.y + kLineHeight * block.size};
    // Pens are first measured from the block's top, as its full height is not known yet. At size
    // 20 the second line's y is 4.9 - 48 = -43.1.
    Vec2 pen{-width * format.align, kBaseline * block.size - block.extent.y};
    while (!line.empty()) {
      const Metrics& metrics = face.Measure(TakeLetter(line));
      block.letters.push_back({{typeface, metrics.index}, pen});
      pen.x += metrics.advance * block.size;
    }
  } while (!text.empty());
  for (auto& letter : block.letters) letter.pen += block.extent * Vec2(format.align, 1);
}

Glyph Fonts::IconNamed(std::string_view name) {
  auto found = faces_->icons.find(name);
  if (found == faces_->icons.end()) {
    const std::string key(name);
    const FT_UInt index = FT_Get_Name_Index((*faces_)[Typeface::Icons].handle, key.c_str());
    if (index == 0) throw SceneError("no icon '" + key + "'");
    found = faces_->icons.emplace(key, index).first;
  }
  return {Typeface::Icons, found->second};
}

Vec2 Fonts::IconPen() const {
  const FT_Face face = (*faces_)[Typeface::Icons].handle;
  // With an ascender of 900 and a descender of -100 in an em of 1000, y is -0.4, which puts the
  // middle between them on the origin.
  return {-0.5f, -0.5f * (face->ascender + face->descender) / face->units_per_EM};
}

GlyphBitmap Fonts::Rasterize(Glyph glyph, float pixelSize, float shift) {
  const FT_Face face = (*faces_)[glyph.face].handle;
  // A zero width follows the height, and a zero resolution means 72 dpi, where a point is a pixel.
  FT_Set_Char_Size(face, 0, std::lround(pixelSize * kSubpixels), 0, 0);
  // Hinting keeps small letters crisp, but would bend icons.
  const int flags = glyph.face == Typeface::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  if (FT_Load_Glyph(face, glyph.index, flags) != 0) return {};
  FT_Outline_Translate(&face->glyph->outline, std::lround(shift * kSubpixels), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& source = face->glyph->bitmap;
  GlyphBitmap bitmap{.size = Size(source.width, source.rows)};
  // `bitmap_top` is the top edge above the baseline: 10 with 13 rows puts the bottom at -3.
  bitmap.bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.size.y};
  for (int y = bitmap.size.y - 1; y >= 0; --y) {
    const uint8_t* row = source.buffer + y * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.size.x);
  }
  return bitmap;
}

void Fonts::Stamp(Picture& picture, Glyph glyph, float pixelSize, Vec2 pen) {
  const GlyphBitmap bitmap = Rasterize(glyph, pixelSize, glm::fract(pen.x));
  const Size corner = Size(std::floor(pen.x), std::round(pen.y)) + bitmap.bearing;
  for (int i = 0; const uint8_t coverage : bitmap.coverage) {
    const Size at = corner + Size(i % bitmap.size.x, i / bitmap.size.x);
    ++i;
    if (at.x < 0 || at.y < 0 || at.x >= picture.width || at.y >= picture.height) continue;
    uint8_t& alpha = picture.At(at.x, at.y).a;
    // The larger coverage wins, so overlapping letters do not cut into each other.
    alpha = std::max(alpha, coverage);
  }
}

Picture Fonts::RasterizeText(std::string_view text, int pixelHeight, bool bold) {
  constexpr int kSideMargin = 2;
  TextBlock block;
  Typeset(text, {.size = pixelHeight / kLineHeight, .bold = bold, .align = 0.5f}, block);
  Picture picture(std::lround(block.extent.x) + 2 * kSideMargin, std::lround(block.extent.y),
                  kWhite.WithAlpha(0));
  for (const auto& [glyph, pen] : block.letters) {
    Stamp(picture, glyph, block.size, pen + Vec2(kSideMargin, 0));
  }
  return picture;
}

Picture Fonts::RasterizeIcon(std::string_view name, int pixelHeight) {
  Picture picture(pixelHeight, pixelHeight, kWhite.WithAlpha(0));
  const float size = pixelHeight;
  // Adding 0.5 moves the icon's centre from the origin to the middle of the square.
  Stamp(picture, IconNamed(name), size, (IconPen() + 0.5f) * size);
  return picture;
}

}  // namespace boleia
