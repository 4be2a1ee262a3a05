/*
 * Looks for layout faults by giving the engine several screen sizes in turn and inspecting the
 * visible widgets at each. An Inspection does all its work in its constructor and leaves its
 * findings in `faults`. LayoutFaults merges them by wording, so that a fault seen at several sizes
 * takes one line.
 */
#include "support/layout_check.h"

#include <fmt/core.h>

#include <map>

#include "engine/engine.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"

namespace boleia {
namespace {

constexpr float kSmallestTarget = 0.07f;  // of the screen's height

float Area(const Box2& box) { return box.Empty() ? 0 : box.Extent().x * box.Extent().y; }

class Inspection {
 public:
  // Each pair is compared once, with the earlier item passed as the one underneath.
  explicit Inspection(Engine& engine)
      : engine_(engine), unit_(UiPose::OfScreen(engine.screen).PixelsPerUnit()) {
    const std::vector<VisibleWidget> items = InPlay();
    for (size_t i = 0; i < items.size(); ++i) {
      CheckPlace(items[i]);
      CheckText(items[i]);
      for (size_t j = 0; j < i; ++j) CheckApart(items[j], items[i]);
    }
  }

  std::vector<std::string> faults;

 private:
  // Without what lies behind a dialog, and without surfaces that catch drags on the scene.
  std::vector<VisibleWidget> InPlay() const {
    // Whatever is hit at both opposite corners of the screen, and is not itself a control, is
    // taken for the veil of an open dialog. Only what lies within it is then kept.
    const Object* veil = engine_.ui.HitAt(Vec2(1));
    if (veil != engine_.ui.HitAt(Vec2(engine_.screen - 1)) || (veil && veil->Get<Widget>())) {
      veil = nullptr;
    }
    std::vector<VisibleWidget> items = engine_.ui.VisibleWidgets();
    std::erase_if(items, [&](const VisibleWidget& item) {
      // A control that covers more than half the screen would seem to overlap everything on it.
      // Scroll lists are kept, since they can rightly be that large.
      const bool backdrop = item.widget && !item.object->Get<ScrollList>() &&
                            Area(item.box) > Area({{}, engine_.screen}) / 2;
      return (veil && !item.object->IsWithin(*veil)) || backdrop ||
             (!item.widget && item.caption.empty());
    });
    return items;
  }

  void Note(const Object& object, const std::string& fault) {
    faults.push_back(object.Path() + " " + fault);
  }

  void CheckPlace(const VisibleWidget& item) {
    // Items in a scroll list, and the text in a text field, may be partly out of sight. A scroll
    // list itself may not, even inside another.
    const bool slides = item.object->GetInParent<ScrollList>() ||
                        (!item.widget && item.object->GetInParent<TextField>());
    // One unit of grace takes up rounding at the edges.
    const Box2 allowed = item.clip.Grown(unit_);
    const bool inside = allowed.Contains(item.box.min) && allowed.Contains(item.box.max);
    if (!inside && (!slides || item.object->Get<ScrollList>())) Note(*item.object, "is cut off");
    // The shorter side decides, so a long thin bar fails too. On a screen 480 high it needs 33.6
    // pixels.
    const float side = std::min(item.box.Extent().x, item.box.Extent().y);
    if (item.widget && side < kSmallestTarget * engine_.screen.y) {
      Note(*item.object, fmt::format("is too small to touch: {:.0f} units", side / unit_));
    }
  }

  void CheckText(const VisibleWidget& item) {
    // A control is judged by the text inside it, a bare text by its own; either must fit the
    // nearest rectangle around the text.
    const auto* text = item.widget ? item.object->GetInChildren<Text>() : item.object->Get<Text>();
    const auto* rect = text ? text->object().GetInParent<UiRect>() : nullptr;
    if (!rect || text->text.empty() || item.object->GetInParent<TextField>()) return;
    const Vec2 room = rect->Extent();
    const TextBlock& block = text->Typeset(room);
    // The space above the first line and below the last may stick out.
    if (block.extent.x > room.x + 1 || block.extent.y - 0.2f * block.size > room.y + 1) {
      Note(text->object(), fmt::format("has no room for \"{}\"", text->text));
    }
  }

  // A text's box has some air above and below its letters.
  Box2 Solid(const VisibleWidget& item) const {
    // Text of size 20 gives up 3 units at top and bottom, a control just 1, so neighbours that
    // merely touch do not count as overlapping.
    const Vec2 slack = Vec2(1, item.widget ? 1 : 0.15f * item.object->Get<Text>()->size) * unit_;
    return Box2{item.box.min + slack, item.box.max - slack}.Within(item.clip);
  }

  void CheckApart(const VisibleWidget& under, const VisibleWidget& over) {
    // A thing drawn inside another, like the label of a button, is meant to lie over it.
    if (over.object->IsWithin(*under.object) || Solid(under).Within(Solid(over)).Empty()) return;
    Note(*over.object, "overlaps " + under.object->Path());
  }

  Engine& engine_;
  float unit_;  // in pixels
};

}  // namespace

std::string LayoutFaults(Engine& engine) {
  const Size original = engine.screen;
  std::map<std::string, std::string> sizesOf;
  for (const Size size : {Size(854, 480), Size(1024, 768), Size(2520, 1080), Size(3840, 2160)}) {
    engine.screen = size;
    const Inspection inspection(engine);
    for (const auto& fault : inspection.faults)
      sizesOf[fault] += fmt::format(" {}x{}", size.x, size.y);
  }
  // Put back, so that the test goes on at the size it had.
  engine.screen = original;
  std::string report;
  for (const auto& [fault, sizes] : sizesOf) report += fmt::format("{} at{}\n", fault, sizes);
  return report;
}

}  // namespace boleia
