// One frame of interface as triangles, in as few batches as it takes. Shapes are cut to their
// outline and fade out over one pixel, so the shader does next to nothing and no empty pixel is
// touched. Needs no display. Private to the interface.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"

namespace boleia {

struct UiVertex {
  Vec2 position;  // pixels
  Vec2 uv;
  Rgba color;  // multiplied by its alpha
};

struct UiBatch {
  enum class Source { Plain, Atlas, Picture };

  Source source = Source::Atlas;
  const Texture* picture = nullptr;
  Box2 clip;
  uint32_t first = 0, count = 0;  // indices
};

class DrawList {
 public:
  // These apply to what is added next.
  Box2 clip;
  float opacity = 1;
  float lighten = 0;  // shapes, towards white

  explicit DrawList(Fonts& fonts) : fonts(fonts) {}

  void Clear(Size screen);
  void AddImage(const UiPose& pose, const ImageStyle& style, Color color);
  // `corner` is the block's bottom left.
  void AddText(const UiPose& pose, const TextBlock& block, Vec2 corner, Color color, bool shadow);
  void AddIcon(const UiPose& pose, std::string_view name, Color color, bool shadow);

  Fonts& fonts;
  GlyphAtlas atlas;
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;

 private:
  friend class ShapeCutter;

  void Use(UiBatch::Source source, const Texture* picture = nullptr);
  Rgba Premultiplied(Color color) const;
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void AddLetters(const UiPose& pose, std::span<const TextBlock::Letter> letters, float size,
                  Vec2 corner, Color color, bool shadow);
  void AddGlyph(const UiPose& pose, Glyph glyph, float size, Vec2 pen, Rgba color);
};

// Neither turned nor stretched, so it can be fitted to whole pixels.
inline bool IsUpright(const UiPose& pose) {
  return pose.xAxis == Vec2(pose.yAxis.y, 0) && pose.yAxis.x == 0 && pose.yAxis.y > 0;
}

}  // namespace boleia
