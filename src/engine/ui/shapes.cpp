// Rounded boxes, frames, arcs and shadows, each made of bands between nested contours.
#include <utility>

#include "engine/ui/draw_list.h"

namespace boleia {
namespace {

// A larger shape is worth a draw of its own, without the atlas to read at every pixel.
constexpr float kLargeArea = 80 * 80;
// At the shape's edge, as a part of the shape's own alpha.
constexpr float kShadowOpacity = 0.3f;

// Enough for a quarter circle to stay within a quarter of a pixel.
int SegmentsFor(float pixelRadius) {
  // A radius of 16 pixels gives ceil(4.4) = 5 segments; 0 gives none, and each corner is a single
  // point.
  return static_cast<int>(std::ceil(1.1f * std::sqrt(pixelRadius)));
}

// Straight edges come out sharp, and circles stay round.
Box2 Snapped(const UiPose& pose, const Box2& box, bool keepsExtent) {
  // Rounding both corners can change the size by a pixel, so round shapes have their extent
  // rounded instead: 10.4 to 20.6 becomes 10 to 20 rather than 10 to 21. Thin boxes keep at least
  // one pixel.
  const Box2 pixels = pose.ScreenBox(box);
  const Vec2 min = glm::round(pixels.min);
  const Vec2 max = keepsExtent ? min + glm::round(pixels.Extent()) : glm::round(pixels.max);
  return {pose.ToLocal(min), pose.ToLocal(glm::max(max, min + 1.0f))};
}

// Blends two colours not yet multiplied by alpha. Half over half gives an alpha of 0.75, with the
// top weighing 0.5 / 0.75.
Color Over(Color top, Color bottom) {
  const float alpha = top.a + bottom.a * (1 - top.a);
  return Lerp(bottom, top, Ratio(top.a, alpha)).WithAlpha(alpha);
}

}  // namespace

// Cuts one image into triangles appended to the list. Contours all have the same number of
// vertices, so bands join them index by index, and the newest contour is found by counting back
// from the end of the list. Nothing else may add vertices between two contours of a shape. It
// keeps references to the pose and style, which must outlive it.
class ShapeCutter {
 public:
  ShapeCutter(DrawList& list, const UiPose& pose, const ImageStyle& style)
      : list_(list), pose_(pose), style_(style), box_(pose.local) {
    pixel_ = 1 / pose.PixelsPerUnit();
    if (style.fill != ImageStyle::Fill::Radial) {
      const int axis = style.fill == ImageStyle::Fill::Vertical;
      // Shortens the box from its far end. Gradient and texture still go by pose_.local, so a
      // partly filled picture is cropped, not squeezed.
      box_.max[axis] = Lerp(box_.min[axis], box_.max[axis], style.fillAmount);
    }
    // Comes after the fill and before the depth and radius, which must fit the snapped box.
    if (IsUpright(pose)) box_ = Snapped(pose, box_, style.radius > 0);
    depth_ = std::min(box_.Extent().x, box_.Extent().y) / 2;
    radius_ = Clamp(style.radius, 0, depth_);
    segments_ = SegmentsFor(radius_ / pixel_);
  }

  void Cut(Color color) {
    if (style_.fill == ImageStyle::Fill::Radial) return CutArc(color);
    if (style_.shadow > 0) CutShadow(kShadowOpacity * color.a);
    const bool hollow = style_.thickness > 0 && style_.thickness < depth_;
    const bool outlined = style_.outline > 0;
    // A plain solid shape blends the outline into its own contours. A hollow or textured one needs
    // a separate frame on top, as UseFace's gradient and texture must not tint the outline.
    const bool outlineApart = outlined && (hollow || style_.texture);
    // A clear face is skipped only when the outline is drawn apart; otherwise CutSolid must still
    // run to draw that outline.
    if (color.a > 0 || !outlineApart) {
      UseFace();
      hollow ? CutFrame(style_.thickness, color) : CutSolid(color, outlined && !outlineApart);
    }
    if (!outlineApart) return;
    UseBare();
    CutFrame(OutlineWidth(), style_.outlineColor);
  }

 private:
  // A contour that far inside the edge.
  struct Stop {
    float inset;
    Color color;
    float drop = 0;
  };

  void UseBare() {
    bare_ = true;
    list_.Use(UiBatch::Source::Atlas);
  }

  void UseFace() {
    bare_ = false;
    if (style_.texture) return list_.Use(UiBatch::Source::Picture, style_.texture.get());
    const Vec2 pixels = box_.Extent() / pixel_;
    // 100 by 60 pixels is 6000 and stays with the atlas; 100 by 70 gets a batch source of its own.
    const bool large = style_.thickness == 0 && pixels.x * pixels.y > kLargeArea;
    list_.Use(large ? UiBatch::Source::Plain : UiBatch::Source::Atlas);
  }

  float OutlineWidth() const {
    // Whole pixels and at least one: at 1.5 pixels to the unit, an outline of 1.2 is 1.8 pixels,
    // drawn as 2.
    return std::max(std::round(style_.outline / pixel_), 1.0f) * pixel_;
  }
  uint32_t NextIndex() const { return list_.vertices.size(); }
  uint32_t ContourLength() const { return 4 * (segments_ + 1); }

  void AddVertex(Vec2 point, Color color) {
    Vec2 uv = GlyphAtlas::kSolid;
    if (!bare_ && (style_.gradient || style_.texture)) {
      const Vec2 fraction = (point - pose_.local.min) / pose_.local.Extent();
      if (style_.gradient) color = color * Lerp(*style_.gradient, kWhite, fraction.y);
      if (style_.texture) uv = style_.uv.At(fraction);
    }
    list_.vertices.push_back({pose_.ToScreen(point), uv, list_.Premultiplied(color)});
  }

  void AddContour(const Stop& stop) {
    // Stops at the middle, beyond which the contour would turn inside out.
    const float inset = std::min(stop.inset, depth_);
    // The radius shrinks as the contour goes in, which keeps the arcs concentric. A box 100 by 40
    // with radius 10 has, at inset 2, arcs of 8 about centres still 10 from the edges. Sharp
    // corners stay sharp at any inset.
    const float radius = segments_ > 0 ? std::max(radius_ - inset, 0.0f) : 0;
    const Box2 centres = box_.Grown(-inset - radius);
    const float step = Ratio(kPi / 2, segments_);
    // Each point is the last one turned by this step, which saves a sine and cosine per vertex.
    // With 0 segments the inner loop runs once and the turn goes unused.
    const Vec2 turn{std::cos(step), std::sin(step)};
    Vec2 start{1, 0};
    // Anticlockwise from the top right, with the starting direction turned by a quarter for each
    // corner.
    for (const Vec2 corner : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
      const Vec2 centre = centres.At(corner) - Vec2(0, stop.drop);
      Vec2 out = start;
      for (int i = 0; i <= segments_; ++i) {
        AddVertex(centre + out * radius, stop.color);
        out = {out.x * turn.x - out.y * turn.y, out.x * turn.y + out.y * turn.x};
      }
      start = {-start.y, start.x};
    }
  }

  // From the outside in. A stop no further in than the last is left out.
  void AddBands(std::initializer_list<Stop> stops) {
    const uint32_t length = ContourLength();
    float reached = -kInfinity;
    for (const Stop& stop : stops) {
      // For an outline one pixel wide, the stops at half and width - half coincide, and the second
      // would add a band of no width.
      if (stop.inset < reached + 0.01f * pixel_) continue;
      // For the first stop `outer` may wrap below 0, but it is not used, as there is no band yet.
      const uint32_t inner = NextIndex(), outer = inner - length;
      AddContour(stop);
      if (std::exchange(reached, stop.inset) == -kInfinity) continue;
      // `last` trails `i` and begins at the end, which closes the ring.
      for (uint32_t i = 0, last = length - 1; i < length; last = i++) {
        list_.AddQuad(outer + last, outer + i, inner + i, inner + last);
      }
    }
  }

  // By ever larger ears rather than as a fan, whose long slivers are slow to rasterise.
  void FillLastContour() {
    const uint32_t length = ContourLength(), first = NextIndex() - length;
    // Each round cuts off every other remaining vertex. With 8 vertices, step 1 gives 0-1-2,
    // 2-3-4, 4-5-6 and 6-7-0, and step 2 gives 0-2-4 and 4-6-0: six triangles in all. The contour
    // must be convex.
    for (uint32_t step = 1; 2 * step < length; step *= 2) {
      for (uint32_t i = 0; i + step < length; i += 2 * step) {
        list_.AddTriangle(first + i, first + i + step,
                          first + (i + 2 * step < length ? i + 2 * step : 0));
      }
    }
  }

  void CutSolid(Color color, bool outlined) {
    // The alpha climbs from clear to full across one pixel centred on the edge, which smooths it.
    const float half = pixel_ / 2;
    if (outlined) {
      // Here the outline replaces the face rather than lying over it, so the two are mixed
      // beforehand.
      const Color edge = Over(style_.outlineColor, color);
      const float width = OutlineWidth();
      AddBands({{-half, kClear}, {half, edge}, {width - half, edge}, {width + half, color}});
    } else if (radius_ == 0 && IsUpright(pose_)) {
      AddContour({0, color});
    } else {
      AddBands({{-half, kClear}, {half, color}});
    }
    if (color.a > 0) FillLastContour();
  }

  void CutFrame(float width, Color color) {
    const float half = pixel_ / 2;
    AddBands({{-half, kClear}, {half, color}, {width - half, color}, {width + half, kClear}});
  }

  // Only around the shape: it would show through a translucent one.
  void CutShadow(float opacity) {
    const float spread = style_.shadow;
    UseBare();
    // The drop lowers the outer contours and leaves the one at the edge in place. A spread of 10
    // reaches 14 below the shape and 6 above.
    AddBands({{-spread, kClear, spread * 0.4f},
              {-spread * 0.4f, kBlack.WithAlpha(opacity * 0.3f), spread * 0.25f},
              {0, kBlack.WithAlpha(opacity)}});
  }

  void CutArc(Color color) {
    UseFace();
    const float sweep = Radians(style_.arcSweep) * Clamp01(style_.fillAmount), half = pixel_ / 2;
    const float hole = style_.thickness > 0 ? std::max(depth_ - style_.thickness, 0.0f) : 0;
    // Across the ring: clear, solid, solid, clear. Without a hole the inner two are both 0 and the
    // arc becomes a pie slice.
    const float radii[] = {depth_ + half, depth_ - half, hole > 0 ? hole + half : 0,
                           std::max(hole - half, 0.0f)};
    const int steps =
        1 + static_cast<int>(SegmentsFor(depth_ / pixel_) * std::abs(sweep) * 2 / kPi);
    // A full circle meets itself and needs no soft ends.
    const int ends = std::abs(sweep) < 2 * kPi - 0.001f;  // a clear spoke beyond each
    for (int spoke = -ends; spoke <= steps + ends; ++spoke) {
      const int within = std::clamp(spoke, 0, steps);
      // Measured from the top, clockwise for a positive sweep. The extra spokes share the angle of
      // the end they follow and are shifted a pixel along the tangent by `beyond`, so the ends
      // fade like the rims.
      const float angle = Radians(style_.arcStart) + sweep * within / steps;
      const Vec2 out{std::sin(angle), std::cos(angle)};
      const Vec2 beyond = Vec2(out.y, -out.x) * ((spoke - within) * Sign(sweep) * pixel_);
      const uint32_t first = NextIndex();
      for (int i = 0; i < 4; ++i) {
        const bool solid = spoke == within && (i == 1 || i == 2);
        AddVertex(box_.Centre() + out * radii[i] + beyond, solid ? color : kClear);
      }
      // The first spoke has none before it to join. Later ones form three quads with the previous
      // four vertices.
      if (spoke == -ends) continue;
      for (uint32_t i = first; i < first + 3; ++i) list_.AddQuad(i - 4, i, i + 1, i - 3);
    }
  }

  DrawList& list_;
  const UiPose& pose_;
  const ImageStyle& style_;
  Box2 box_;
  float pixel_;  // in units, like all lengths here
  float depth_;  // from the edge to the middle
  float radius_;
  int segments_;      // to a corner
  bool bare_ = true;  // without the style's texture and gradient
};

void DrawList::AddImage(const UiPose& pose, const ImageStyle& style, Color color) {
  const bool unseen = color.a <= 0 && style.outline <= 0;
  // An image with a clear colour still counts if it has an outline. A scale near 0 is refused
  // because the cutter divides by it.
  if (unseen || style.fillAmount <= 0 || pose.local.Empty() || pose.PixelsPerUnit() < 1e-3f) return;
  ShapeCutter(*this, pose, style).Cut(Lerp(color, kWhite.WithAlpha(color.a), lighten));
}

}  // namespace boleia
