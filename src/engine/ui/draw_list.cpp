/*
 * Turns text and icons into textured quads, grouped into batches. Both go through `AddLetters`,
 * which picks the batch with `Use` and then adds a quad per visible glyph from the atlas. `Use`
 * has to come before the triangles, since `AddTriangle` counts its indices in the last batch. The
 * clip and opacity in force at the time of adding are what counts, and `Clear` resets them along
 * with the lists.
 */
#include "engine/ui/draw_list.h"

namespace boleia {
namespace {

constexpr Color kLetterShadow = kBlack.WithAlpha(0.55f);
constexpr float kLetterShadowDrop = 1.5f;  // units

}  // namespace

void DrawList::Clear(Size screen) {
  vertices.clear();
  indices.clear();
  batches.clear();
  clip = {{}, screen};
  opacity = 1;
  lighten = 0;
}

void DrawList::Use(UiBatch::Source source, const Texture* picture) {
  if (!batches.empty()) {
    const UiBatch& last = batches.back();
    // Only the last batch can be continued, which keeps the drawing order: atlas, picture, atlas
    // makes three batches.
    const bool sameClip = last.clip.min == clip.min && last.clip.max == clip.max;
    if (sameClip && last.source == source && last.picture == picture) return;
  }
  batches.push_back({source, picture, clip, static_cast<uint32_t>(indices.size())});
}

Rgba DrawList::Premultiplied(Color color) const {
  // An alpha of 0.8 at an opacity of 0.5 gives 0.4, which scales the colour too.
  const float alpha = Clamp01(color.a * opacity);
  return (color * alpha).WithAlpha(alpha);
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  for (const uint32_t index : {a, b, c}) indices.push_back(index);
  batches.back().count += 3;
}

void DrawList::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void DrawList::AddText(const UiPose& pose, const TextBlock& block, Vec2 corner, Color color,
                       bool shadow) {
  AddLetters(pose, block.letters, block.size, corner, color, shadow);
}

void DrawList::AddIcon(const UiPose& pose, std::string_view name, Color color, bool shadow) {
  const float size = std::min(pose.local.Extent().x, pose.local.Extent().y);
  const TextBlock::Letter letter{fonts.IconNamed(name), fonts.IconPen() * size};
  AddLetters(pose, {&letter, 1}, size, pose.local.Centre(), color, shadow);
}

void DrawList::AddLetters(const UiPose& pose, std::span<const TextBlock::Letter> letters,
                          float size, Vec2 corner, Color color, bool shadow) {
  if (letters.empty() || size * pose.PixelsPerUnit() < 1) return;
  if (shadow) {
    const Color dark = kLetterShadow.WithAlpha(kLetterShadow.a * color.a);
    // Drawn first so that it lies beneath; passing false ends the recursion.
    AddLetters(pose, letters, size, corner - Vec2(0, kLetterShadowDrop), dark, false);
  }
  Use(UiBatch::Source::Atlas);
  const Rgba ink = Premultiplied(color);
  for (const auto& [glyph, pen] : letters) AddGlyph(pose, glyph, size, corner + pen, ink);
}

void DrawList::AddGlyph(const UiPose& pose, Glyph glyph, float size, Vec2 pen, Rgba color) {
  const float scale = pose.PixelsPerUnit();
  const bool upright = IsUpright(pose);
  Vec2 origin = pose.ToScreen(pen);
  // At x = 10.7 the fraction gives int(2.1) = 2, so the glyph rasterised two thirds of a pixel to
  // the right is placed at 10.
  const int shift = upright ? int(glm::fract(origin.x) * GlyphAtlas::kShifts) : 0;
  if (upright) origin = {std::floor(origin.x), std::round(origin.y)};
  const GlyphAtlas::Entry& entry = atlas.Find(fonts, glyph, size * scale, shift);
  // Spaces and glyphs that found no room have no pixels.
  if (entry.size.x == 0) return;

  // A turned glyph needs a border to fade into.
  const Box2 texels = Box2{{}, entry.size}.Grown(upright ? 0 : 1);
  const auto first = static_cast<uint32_t>(vertices.size());
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // For a turned glyph the first texel is -1, which still lies within the atlas's gutter of 2.
    const Vec2 texel = texels.At(corner), from = (texel + Vec2(entry.bearing)) / scale;
    vertices.push_back({origin + pose.xAxis * from.x + pose.yAxis * from.y,
                        (texel + Vec2(entry.corner)) / float(atlas.side()), color});
  }
  AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace boleia
