// Letters and icons, each rasterised at the very size at which it is shown, packed on one sheet.
// Private to the interface.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ui/font.h"

namespace boleia {

class GlyphAtlas {
 public:
  // Texel 0, 0 is solid, so that plain shapes can be drawn along with letters.
  static constexpr Vec2 kSolid{0};
  static constexpr int kShifts = 3;  // places for a letter within one pixel

  struct Entry {
    Size corner{0}, size{0}, bearing{0};
  };

  GlyphAtlas() { Reset(512); }

  // Empty if there is no room for it.
  const Entry& Find(Fonts& fonts, Glyph glyph, float pixelSize, int shift);
  bool Overflowed() const { return overflowed_; }
  // Forgets everything, and grows unless it is as large as it gets.
  void MakeRoom();

  int side() const { return side_; }
  const std::vector<uint8_t>& coverage() const { return coverage_; }
  // The first row and the one past the last that were written since the previous call.
  Size TakeChangedRows();

 private:
  void Reset(int side);
  Entry Pack(const GlyphBitmap& bitmap);

  int side_ = 0;
  std::vector<uint8_t> coverage_;
  std::unordered_map<uint64_t, Entry> entries_;
  Size cursor_{0};  // on the open shelf
  int shelfTop_ = 0;
  Size changed_{0};
  bool overflowed_ = false;
};

}  // namespace boleia
