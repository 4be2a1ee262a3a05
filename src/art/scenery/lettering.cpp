/*
 * Rasterizes each glyph once into a shared coverage atlas and draws it into a mesh as one textured
 * quad. Write and Icon settle scale and position, Stamp makes the quad, and SlotOf finds the glyph
 * in the atlas or packs it in on first use. Ink copies the coverage to the texture if glyphs have
 * been added since the last copy, so it has to come after the writing it should show.
 */
#include "art/scenery/lettering.h"

#include <utility>

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace boleia {
namespace {

constexpr Size kAtlas{1024, 512};
constexpr float kEm = 56;            // pixels
constexpr int kGap = 8;              // keeps neighbours apart in the smaller mipmaps
constexpr float kMargin = 2;         // of the gap, drawn round each letter for a soft edge
constexpr float kNarrowest = 0.72f;  // a long text is condensed this far before it shrinks

}  // namespace

Lettering::Lettering(Engine& engine)
    : fonts_(engine.Shared<Fonts>()),
      coverage_(static_cast<size_t>(kAtlas.x) * kAtlas.y),
      texture_(MakeTexture({1, 1}, {.repeat = false})),
      cursor_(kGap) {}

void Lettering::Write(MeshBuilder& m, std::string_view text, Vec3 centre, Vec2 room) {
  TextBlock block;
  fonts_.Typeset(text, {.size = kEm, .bold = true, .align = 0.5f}, block);
  if (block.letters.empty()) return;
  const Vec2 fit = room / block.extent;
  // Text condenses before it shrinks: a fit of {0.9, 1} keeps the full height at 0.9 of the width,
  // while {0.5, 1} gives a scale of about 0.69 with the width factor at its limit of 0.72.
  const float tall = std::min(fit.y, fit.x / kNarrowest);
  const auto condensed = m.At(centre, {}, {std::min(fit.x / tall, 1.0f), 1, 1});
  for (const auto& [glyph, pen] : block.letters) {
    const Vec2 offset = (pen - block.extent / 2.0f) * tall;
    Stamp(m, glyph, {-offset.x, offset.y, 0}, tall);
  }
}

void Lettering::Icon(MeshBuilder& m, std::string_view name, Vec3 centre, float size) {
  const Vec2 pen = fonts_.IconPen() * size;
  Stamp(m, fonts_.IconNamed(name), centre + Vec3(-pen.x, pen.y, 0), size / kEm);
}

std::shared_ptr<Material> Lettering::Ink() {
  if (slotsInTexture_ != slots_.size()) {
    Picture atlas(kAtlas.x, kAtlas.y, kWhite.WithAlpha(0));
    for (size_t i = 0; i < coverage_.size(); ++i) atlas.pixels[i].a = coverage_[i];
    texture_->Replace(std::move(atlas));
  }
  slotsInTexture_ = slots_.size();
  return MakeMaterial({.shader = Shader::Transparent,
                       .texture = texture_,
                       .emissionMask = EmissionMask::VertexColor,
                       .depthOffset = 1});
}

const Lettering::Slot& Lettering::SlotOf(Glyph glyph) {
  const std::pair key{glyph.face, glyph.index};
  if (const auto known = slots_.find(key); known != slots_.end()) return known->second;
  const GlyphBitmap bitmap = fonts_.Rasterize(glyph, kEm, 0);
  // Glyphs stand in rows. One that does not fit the rest of its row starts the next, below the
  // tallest so far, and the exchange clears that height for the new row.
  if (cursor_.x + bitmap.size.x + kGap > kAtlas.x) {
    cursor_ = {kGap, cursor_.y + std::exchange(shelfHeight_, 0) + kGap};
  }
  if (cursor_.y + bitmap.size.y + kGap > kAtlas.y) throw SceneError("the lettering atlas is full");
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      coverage_[static_cast<size_t>(cursor_.y + y) * kAtlas.x + cursor_.x + x] =
          bitmap.coverage[y * bitmap.size.x + x];
    }
  }
  const Slot slot{cursor_, bitmap.size, bitmap.bearing};
  cursor_.x += bitmap.size.x + kGap;
  shelfHeight_ = std::max(shelfHeight_, bitmap.size.y);
  // Later glyphs leave the returned reference valid, as a std::map keeps its nodes in place.
  return slots_[key] = slot;
}

// Seen from +z, the reader's right is -x.
void Lettering::Stamp(MeshBuilder& m, Glyph glyph, Vec3 pen, float metresPerPixel) {
  const Slot& slot = SlotOf(glyph);
  // A glyph without pixels, such as a space, has a slot but needs no quad.
  if (slot.size.x == 0) return;
  const Vec2 size = slot.size + 2 * kMargin;
  const auto corner = [&](float x, float y) {
    const Vec2 at = (slot.bearing - kMargin + size * Vec2(x, y)) * metresPerPixel;
    return pen + Vec3(-at.x, at.y, 0);
  };
  const MeshBuilder::Mark quad = m.Here();
  m.Quad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
  // The margin widens the quad and its area of the atlas alike, and at 2 pixels stays inside the
  // gap of 8.
  m.Edit([&](Vertex& v) { v.uv = (slot.corner - kMargin + size * v.uv) / Vec2(kAtlas); }, quad);
}

}  // namespace boleia
