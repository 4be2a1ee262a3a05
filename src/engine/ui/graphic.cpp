/*
 * Sends each graphic to the draw list in the pose it is given. Text is set again only when its
 * string, format or rectangle changes, and the cached block serves painting, `InkBox` and
 * `Indent`.
 */
#include "engine/ui/graphic.h"

#include "engine/engine.h"
#include "engine/ui/draw_list.h"

namespace boleia {

void Image::Paint(DrawList& list, const UiPose& pose) const { list.AddImage(pose, *this, color); }

const TextBlock& Text::Typeset(Vec2 extent) const {
  const TextFormat format{size, bold, extent, align.x, wrap, minScale};
  if (format != blockFormat_ || text != blockText_) {
    engine().Shared<Fonts>().Typeset(text, format, block_);
    blockFormat_ = format;
    blockText_ = text;
  }
  return block_;
}

Box2 Text::InkBox(const UiPose& pose) const {
  const Vec2 extent = Typeset(pose.local.Extent()).extent;
  const Vec2 corner = pose.local.At(align) - extent * align;
  return {corner, corner + extent};
}

void Text::Paint(DrawList& list, const UiPose& pose) const {
  // `InkBox` brings `block_` up to date, so it must come first.
  const Vec2 corner = InkBox(pose).min;
  list.AddText(pose, block_, corner, color, shadow);
}

void Icon::OnCreate() {
  // The result is dropped; the lookup makes an unknown name fail at creation.
  if (!name.empty()) engine().Shared<Fonts>().IconNamed(name);
}

void Icon::Paint(DrawList& list, const UiPose& pose) const {
  if (name.empty()) return;
  UiPose placed = pose;
  if (leads) placed.origin += pose.xAxis * leads->Indent();
  list.AddIcon(placed, name, color, shadow);
}

}  // namespace boleia
