/*
 * Works out where rectangles lie, from the screen downwards. PoseOf finds the parent's pose first,
 * has the parent's layout deal out cells, then anchors the rectangle in its cell or in the
 * parent's area. A layout measures its children through WantedSize and writes their cell_, which
 * PoseWithin reads, so Arrange must come first. Poses are not stored but worked out at each call.
 */
#include "engine/ui/rect.h"

#include "engine/engine.h"

namespace boleia {
namespace {

constexpr Vec2 kSmallestCanvas{960, 720};

// The axis along which the rectangle takes the size of its content, or -1.
int FittedAxis(const UiRect& rect) {
  const auto* layout = rect.object().Get<UiLayout>();
  return layout && layout->fitsContent ? layout->Axis() : -1;
}

// A child fitted to its content has a length of its own, so it does not stretch even if its
// anchors differ.
bool Stretches(const UiRect& rect, int axis) {
  return rect.anchoring.anchorMin[axis] != rect.anchoring.anchorMax[axis] &&
         FittedAxis(rect) != axis;
}

UiPose PoseOf(const Object& object) {
  // A canvas starts from the screen, whatever its parent.
  const Object* parent = object.Get<Canvas>() ? nullptr : object.Parent();
  const UiPose above = parent ? PoseOf(*parent) : UiPose::OfScreen(object.scene().engine().screen);
  const auto* rect = object.Get<UiRect>();
  if (!rect) return above;
  if (const auto* layout = parent ? parent->Get<UiLayout>() : nullptr) layout->Arrange(above.local);
  return rect->PoseWithin(above);
}

}  // namespace

UiPose UiPose::OfScreen(Size screen) {
  // At least a pixel each way, so that an empty window does not give a scale of 0.
  const Vec2 pixels = glm::max(screen, 1);
  // The tighter axis decides: 1920 by 1080 gives min(2, 1.5) = 1.5 and a canvas of 1280 by 720.
  const float scale = std::min(pixels.x / kSmallestCanvas.x, pixels.y / kSmallestCanvas.y);
  const Vec2 half = pixels * 0.5f;
  return {{-half / scale, half / scale}, half, {scale, 0}, {0, scale}};
}

Vec2 UiPose::ToLocal(Vec2 pixel) const {
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const Vec2 from = pixel - origin;
  // Solves origin + xAxis * x + yAxis * y = pixel by Cramer's rule, so it also holds for turned
  // axes. With axes {2, 0} and {0, 2}, a pixel {10, 6} from the origin gives {20, 12} / 4 = {5,
  // 3}.
  return Vec2(cross(from, yAxis), cross(xAxis, from)) * Ratio(1, cross(xAxis, yAxis));
}

Box2 UiPose::ScreenBox(const Box2& box) const {
  const Vec2 centre = ToScreen(box.Centre()), half = box.Extent() * 0.5f;
  // Half the upright box around a turned one. A 4 by 2 box after a quarter turn at scale 1 reaches
  // {1, 2}.
  const Vec2 reach = glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y;
  return {centre - reach, centre + reach};
}

UiPose UiRect::Locate() const { return PoseOf(object()); }

Vec2 UiRect::WantedSize() const {
  Vec2 size = anchoring.size;
  const int axis = FittedAxis(*this);
  if (axis >= 0) size[axis] = object().Get<UiLayout>()->ContentLength();
  return size;
}

UiPose UiRect::PoseWithin(const UiPose& parent) const {
  const Object& self = object();
  // A cell counts only while the parent has a layout; one left from an earlier parent is ignored.
  const bool inCell = cell_ && self.Parent() && self.Parent()->Get<UiLayout>();
  const Box2& area = inCell ? *cell_ : parent.local;
  const Box2 span{area.At(anchoring.anchorMin), area.At(anchoring.anchorMax)};
  // A negative size is an inset: a span of 300 with -20 leaves 280. It stops at 0.
  Vec2 extent = glm::max(span.Extent() + anchoring.size, 0.0f);
  if (const int axis = FittedAxis(*this); axis >= 0) extent[axis] = WantedSize()[axis];

  // The cosine and sine of the z rotation. The parent's axes carry its own turn and scale, so
  // these add up down the tree.
  const Vec2 right = Normalized(Vec2(self.LocalRotation() * kRight));
  const Vec3 scale = self.LocalScale();
  return {{-extent * anchoring.pivot, extent * (1.0f - anchoring.pivot)},
          parent.ToScreen(span.At(anchoring.pivot) + anchoring.offset + Vec2(self.LocalPosition())),
          (parent.xAxis * right.x + parent.yAxis * right.y) * scale.x,
          (parent.yAxis * right.x - parent.xAxis * right.y) * scale.y};
}

template <class Visitor>
void UiLayout::ForEachChild(Visitor&& visitor) const {
  for (const Object* child : object().Children()) {
    auto* rect = child->Get<UiRect>();
    if (!rect) continue;
    if (child->ActiveSelf() && !rect->ignoresLayout) {
      visitor(*rect);
    } else {
      // Without a cell the child is anchored to the parent's area.
      rect->cell_.reset();
    }
  }
}

int UiLayout::Rows() const {
  int cells = 0;
  ForEachChild([&](const UiRect&) { ++cells; });
  // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
  return (cells + columns - 1) / std::max(columns, 1);
}

float UiLayout::ContentLength() const {
  const int axis = Axis();
  float length = 0;
  if (kind == Kind::Grid) {
    length = Rows() * (rowHeight + spacing);
  } else {
    ForEachChild([&](const UiRect& child) {
      // Stretching children count as 0 here and get their share in ArrangeLine. One spacing too
      // many is added, and taken off below: three of 40 with spacing 10 come to 150 - 10 = 140.
      // With no children just the padding is left.
      length += spacing + (Stretches(child, axis) ? 0 : child.WantedSize()[axis]);
    });
  }
  return std::max(length - spacing, 0.0f) + 2 * padding[axis];
}

void UiLayout::Arrange(const Box2& area) const {
  const Box2 inner{area.min + padding, area.max - padding};
  if (kind == Kind::Grid) return ArrangeGrid(inner);
  ArrangeLine(inner, std::max(area.Extent()[Axis()] - ContentLength(), 0.0f));
}

void UiLayout::ArrangeLine(const Box2& inner, float spare) const {
  const int axis = Axis();
  int springs = 0;
  ForEachChild([&](const UiRect& child) { springs += Stretches(child, axis); });
  // Springs use up the spare room, so justify matters only without them. A spare of 100 gives two
  // springs 50 each.
  float along = springs > 0 ? 0 : spare * justify;
  ForEachChild([&](UiRect& child) {
    const float length = Stretches(child, axis) ? spare / springs : child.WantedSize()[axis];
    Box2 cell = inner;
    // y points up, so a column is filled from the top down.
    cell.min[axis] = kind == Kind::Row ? inner.min.x + along : inner.max.y - along - length;
    cell.max[axis] = cell.min[axis] + length;
    child.cell_ = cell;
    along += length + spacing;
  });
}

void UiLayout::ArrangeGrid(const Box2& inner) const {
  const Size count = glm::max(Size(columns, Rows()), 1);
  // The pitch is a cell and its spacing. For 3 columns in 320 with spacing 10 it is 330 / 3 = 110,
  // leaving cells of 100.
  Vec2 pitch = (inner.Extent() + spacing) / Vec2(count);
  if (rowHeight > 0) pitch.y = rowHeight + spacing;
  const Vec2 extent = pitch - spacing;
  const float spare = std::max(inner.Extent().y + spacing - pitch.y * count.y, 0.0f);
  const Vec2 first{inner.min.x, inner.max.y - spare * justify - extent.y};
  int index = 0;
  ForEachChild([&](UiRect& child) {
    // In 3 columns, index 4 lies one column right and one row down.
    const Vec2 corner = first + pitch * Vec2(index % count.x, -(index / count.x));
    child.cell_ = {corner, corner + extent};
    ++index;
  });
}

}  // namespace boleia
