// What an interface shows: shapes and pictures, text and icons. Each fills its object's rectangle.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/ui/font.h"
#include "engine/ui/rect.h"

namespace boleia {

class DrawList;
class Texture;

// Disabling one hides it. Those of one object are drawn in the order they were added.
class Graphic : public Component {
 public:
  Color color = kWhite;

  virtual void Paint(DrawList& list, const UiPose& pose) const = 0;
};

// How an image is cut and painted.
struct ImageStyle {
  static constexpr float kRound = 1e6f;  // as a radius: a circle, or a pill
  enum class Fill { Horizontal, Vertical, Radial };

  float radius = 0;     // of the corners
  float thickness = 0;  // above 0 it is hollow: a frame or a ring
  float outline = 0;    // a line just inside the edge
  Color outlineColor = kWhite;
  std::optional<Color> gradient;     // multiplies the colour towards the bottom
  float shadow = 0;                  // how far a soft shadow spreads
  std::shared_ptr<Texture> texture;  // multiplied by the colour and cut to the shape
  Box2 uv{{0, 0}, {1, 1}};

  // The part that is shown: from the left, from the bottom, or as a sector or arc of a circle.
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;
  float arcStart = 0;    // degrees clockwise from the top
  float arcSweep = 360;  // at a fillAmount of 1; negative is anticlockwise
};

class Image : public Graphic, public ImageStyle {
 public:
  bool blocksPointers = false;  // as a panel does

  void Paint(DrawList& list, const UiPose& pose) const override;
};

class Text : public Graphic {
 public:
  std::string text;  // UTF-8; '\n' starts a line
  float size = 24;
  bool bold = false;
  Vec2 align{0.5f};  // {0, 1} is the top left
  bool wrap = false;
  float minScale = 0.6f;  // it shrinks to fit, down to this much of its size
  bool shadow = false;

  // As it is set in a rectangle of that extent.
  const TextBlock& Typeset(Vec2 extent) const;
  // Where the letters are, in the pose's local units.
  Box2 InkBox(const UiPose& pose) const;
  // From the left of its rectangle to the letters, as it was last set.
  float Indent() const { return (blockFormat_.room.x - block_.extent.x) * align.x; }
  void Paint(DrawList& list, const UiPose& pose) const override;

 private:
  mutable TextBlock block_;
  mutable std::string blockText_;
  mutable TextFormat blockFormat_;
};

// As large as fits. An unknown name is a scene error.
class Icon : public Graphic {
 public:
  std::string name;  // of Material Design Icons: "gas-station"; empty shows nothing
  bool shadow = false;
  Ref<Text> leads;  // an earlier sibling on its right; the icon keeps beside its letters

  void OnCreate() override;
  void Paint(DrawList& list, const UiPose& pose) const override;
};

}  // namespace boleia
