/*
 * Packs glyph bitmaps onto shelves on a square sheet, rasterising each on its first request.
 * `Find` hands new ones to `Pack`, which fills the open shelf from left to right and starts
 * another above the tallest so far. A glyph without room is kept as an empty entry until
 * `MakeRoom` clears the sheet.
 */
#include "engine/ui/glyph_atlas.h"

#include <utility>

namespace boleia {
namespace {

constexpr int kLargestSide = 2048;  // what every OpenGL ES 3 device allows
constexpr int kGutter = 2;
constexpr float kSizeSteps = 4;  // to a pixel

}  // namespace

void GlyphAtlas::Reset(int side) {
  side_ = side;
  coverage_.assign(static_cast<size_t>(side) * side, 0);
  coverage_[0] = 255;
  entries_.clear();
  cursor_ = {2 * kGutter, kGutter};
  shelfTop_ = 2 * kGutter;
  changed_ = {0, side};
  overflowed_ = false;
}

void GlyphAtlas::MakeRoom() { Reset(std::min(side_ * 2, kLargestSide)); }

// The range left behind is empty, so the next glyph's `min` and `max` set both ends.
Size GlyphAtlas::TakeChangedRows() { return std::exchange(changed_, {side_, 0}); }

const GlyphAtlas::Entry& GlyphAtlas::Find(Fonts& fonts, Glyph glyph, float pixelSize, int shift) {
  // Steps of a quarter pixel let close sizes share an entry: 14.3 gives 57, rasterised at 14.25.
  const uint64_t steps = std::lround(pixelSize * kSizeSteps);
  const uint64_t key = steps << 40 | uint64_t{glyph.index} << 8 | shift << 4 | int(glyph.face);
  const auto [entry, added] = entries_.try_emplace(key);
  if (added) {
    entry->second = Pack(fonts.Rasterize(glyph, steps / kSizeSteps, float(shift) / kShifts));
  }
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  const Size room = bitmap.size + kGutter;
  if (cursor_.x + room.x > side_) cursor_ = {kGutter, shelfTop_};
  if (cursor_.x + room.x > side_ || cursor_.y + room.y > side_) {
    overflowed_ = true;
    return {};
  }
  const Size corner = cursor_;
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(bitmap.coverage.begin() + y * bitmap.size.x, bitmap.size.x,
                coverage_.begin() + (corner.y + y) * side_ + corner.x);
  }
  cursor_.x += room.x;
  shelfTop_ = std::max(shelfTop_, corner.y + room.y);
  changed_ = {std::min(changed_.x, corner.y), std::max(changed_.y, shelfTop_)};
  return {corner, bitmap.size, bitmap.bearing};
}

}  // namespace boleia
