/*
 * Paints two small pictures pixel by pixel: foam streaks and a lettered sign.
 */
#include "art/road/surfaces.h"

#include "engine/core/random.h"
#include "engine/ui/font.h"

namespace boleia {

Picture MakeFoam() {
  constexpr int kSide = 32;
  Picture foam(kSide, kSide, kWhite.WithAlpha(0.25f));
  Random random(5);
  for (int streak = 0; streak < 70; ++streak) {
    const int x = random.Int(0, kSide), y = random.Int(0, kSide);
    // Wrapping y carries a streak over the bottom edge to the top, so tiles join.
    for (int i = random.Int(2, 8); i > 0; --i)
      foam.At(x, (y + i) % kSide) = kWhite.WithAlpha(0.85f);
  }
  return foam;
}

Picture MakeLitSign(Fonts& fonts, std::string_view text, Color color) {
  constexpr int kTall = 40, kWide = 6 * kTall;
  constexpr Color kBoard = Color::Hex(0x0E0E10);
  const Picture letters = fonts.RasterizeText(text, kTall);
  Picture sign(kWide, kTall, kBoard);
  // Longer text is squeezed by skipping columns: 464 pixels fit into 232 by taking every second
  // one. Empty letters give no columns, so nothing divides by zero.
  const int wide = std::min(letters.width, kWide - 8);
  for (int y = 0; y < std::min(kTall, letters.height); ++y) {
    for (int x = 0; x < wide; ++x) {
      const float ink = letters.At(x * letters.width / wide, y).ToColor().a;
      sign.At((kWide - wide) / 2 + x, y) = Lerp(kBoard, color, ink);
    }
  }
  return sign;
}

}  // namespace boleia
