// The typefaces named in data/fonts.toml: setting text, and turning letters and icons into pixels.
// Needs no display. Reach it as `engine.Shared<Fonts>()`.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/picture.h"

namespace boleia {

class Engine;

enum class Typeface : uint8_t { Regular, Bold, Icons };

struct Glyph {
  Typeface face = Typeface::Regular;
  uint32_t index = 0;
};

struct TextFormat {
  float size = 0;  // of the em
  bool bold = false;
  Vec2 room{kInfinity};
  float align = 0;  // of lines among themselves: 0 left, 1 right
  bool wrap = false;
  float minScale = 1;

  bool operator==(const TextFormat&) const = default;
};

struct TextBlock {
  struct Letter {
    Glyph glyph;
    Vec2 pen;  // on the baseline, from the block's bottom left
  };
  std::vector<Letter> letters;
  Vec2 extent{0};
  float size = 0;  // after shrinking
};

// Coverage, bottom row first.
struct GlyphBitmap {
  Size size{0};
  Size bearing{0};  // from the pen to the bottom left
  std::vector<uint8_t> coverage;
};

class Fonts {
 public:
  // A DataError if a font is not installed.
  explicit Fonts(Engine& engine);
  ~Fonts();

  // White, with the letters in the alpha. Each line is `pixelHeight` tall; lines are centred.
  Picture RasterizeText(std::string_view text, int pixelHeight, bool bold = true);
  // The same, square.
  Picture RasterizeIcon(std::string_view name, int pixelHeight);

  void Typeset(std::string_view text, const TextFormat& format, TextBlock& block);
  // An unknown name is a scene error.
  Glyph IconNamed(std::string_view name);
  // The pen that centres an icon of size 1 on the origin.
  Vec2 IconPen() const;
  // `shift` moves it right by a fraction of a pixel.
  GlyphBitmap Rasterize(Glyph glyph, float pixelSize, float shift);

 private:
  struct Faces;
  void SetLines(std::string_view text, const TextFormat& format, TextBlock& block);
  void Stamp(Picture& picture, Glyph glyph, float pixelSize, Vec2 pen);

  std::unique_ptr<Faces> faces_;
};

}  // namespace boleia
