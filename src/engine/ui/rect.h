// Where a piece of interface lies. Lengths are canvas units: the screen is 720 of them tall, and
// at least 960 wide. x is right and y is up.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

struct Box2 {
  Vec2 min, max;

  Vec2 Extent() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  // {0, 0} is the bottom left and {1, 1} the top right.
  Vec2 At(Vec2 fraction) const { return min + Extent() * fraction; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return !Empty() && glm::clamp(point, min, max) == point; }
  Box2 Grown(float by) const { return {min - by, max + by}; }
  Box2 Within(const Box2& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
};

// The default fills the parent.
struct Anchoring {
  // Fractions of the parent. Along an axis on which they differ, the rectangle stretches.
  Vec2 anchorMin{0}, anchorMax{1};
  Vec2 pivot{0.5f};  // the fraction of itself that it turns and scales about
  Vec2 offset{0};    // of the pivot
  Vec2 size{0};      // added to the span between the anchors
};

// A rectangle as it lies on the screen. Local positions are units from its pivot.
struct UiPose {
  Box2 local;
  Vec2 origin{0}, xAxis{1, 0}, yAxis{0, 1};  // pixels

  // The pose of a canvas.
  static UiPose OfScreen(Size screen);

  Vec2 ToScreen(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  Vec2 ToLocal(Vec2 pixel) const;
  Box2 ScreenBox(const Box2& box) const;
  Box2 ScreenBox() const { return ScreenBox(local); }
  float PixelsPerUnit() const { return Length(yAxis); }
};

// Fills the screen, wherever its object is. Children are drawn in order, each over the last.
class Canvas : public Component {
 public:
  int sortOrder = 0;  // higher is on top

  void OnEnable() override;
  void OnDisable() override;
};

// The object's local position (in units), z rotation (anticlockwise) and scale apply on top of the
// anchoring. An object without a UiRect fills its parent.
class UiRect : public Component {
 public:
  Anchoring anchoring;
  float opacity = 1;    // of it and all below it; at 0 it takes no pointers either
  bool clips = false;   // what lies outside is neither drawn nor touched
  bool floats = false;  // over the rest of its canvas and unclipped, as a pop-up list is
  bool ignoresLayout = false;

  explicit UiRect(const Anchoring& anchoring = {}) : anchoring(anchoring) {}

  // These are right at any time, shown or not.
  UiPose Locate() const;
  Vec2 Extent() const { return Locate().local.Extent(); }
  Box2 ScreenBox() const { return Locate().ScreenBox(); }
  Vec2 ScreenToLocal(Vec2 pixel) const { return Locate().ToLocal(pixel); }

  // The anchoring's size, or that of the content where a layout fits to it.
  Vec2 WantedSize() const;
  // Once the parent's layout, if it has one, has been arranged.
  UiPose PoseWithin(const UiPose& parent) const;

 private:
  friend class UiLayout;
  std::optional<Box2> cell_;
};

// Gives each active child a cell, in which the child is anchored as if that were its parent. In a
// row or column a cell is as long as its child; children that stretch share what is left.
class UiLayout : public Component {
 public:
  enum class Kind { Row, Column, Grid };

  Kind kind = Kind::Column;
  float spacing = 0;
  Vec2 padding{0};
  float justify = 0;         // where spare room leaves the cells: 0 first, 0.5 centred, 1 last
  bool fitsContent = false;  // a row is as wide as its cells; the others are as tall
  int columns = 2;           // of a grid
  float rowHeight = 0;       // of a grid; 0 shares the height

  // 0 for a row's x, 1 for the others' y.
  int Axis() const { return kind == Kind::Row ? 0 : 1; }
  float ContentLength() const;
  void Arrange(const Box2& area) const;

 private:
  template <class Visitor>
  void ForEachChild(Visitor&& visitor) const;
  void ArrangeLine(const Box2& inner, float spare) const;
  void ArrangeGrid(const Box2& inner) const;
  int Rows() const;
};

}  // namespace boleia
