/*
 * Connects the interface's parts: the tree places nodes, the draw list collects what they paint,
 * the painter puts it on the screen, and pointer calls pass through to Pointers. Painting has two
 * steps, so that the first can run before drawing starts: Lay fills the list and marks it laid,
 * and Draw fills it just when that mark is missing, then paints and clears the mark. Canvases and
 * widgets reach the parts from their enable and disable hooks.
 */
#include "engine/ui/ui.h"

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/ui/loading_screen.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointers.h"
#include "engine/ui/tree.h"

namespace boleia {
namespace {

constexpr float kHoverLight = 0.1f, kHeldLight = 0.22f;
constexpr float kSink = 5;  // units off the longer side of a held widget

// Lightens what is painted next, and returns where to paint it.
UiPose Highlight(DrawList& list, const UiNode& node) {
  const Widget* widget = node.owner && node.owner->highlights ? node.owner : nullptr;
  // Written for every graphic, zero included, so that one widget's light does not carry over to
  // the next. Held wins over hovered.
  list.lighten = !widget ? 0 : widget->Held() ? kHeldLight : widget->Hovered() ? kHoverLight : 0;
  const auto* rect = widget && widget->Held() ? widget->object().Get<UiRect>() : nullptr;
  if (!rect) return node.pose;
  const UiPose whole = rect->Locate();
  const Vec2 extent = whole.local.Extent(), centre = whole.ToScreen(whole.local.Centre());
  // A held widget 100 units long gets 1 - 5/100 = 0.95. Scaling about the centre of the owner
  // makes its label and pictures sink together as one piece.
  const float scale = 1 - Ratio(kSink, std::max(extent.x, extent.y));
  return {node.pose.local, centre + (node.pose.origin - centre) * scale, node.pose.xAxis * scale,
          node.pose.yAxis * scale};
}

void PaintNode(DrawList& list, const UiNode& node) {
  // A text may have no extent of its own, so only what is well clear of the clip is left out.
  const float reach = 40 * node.pose.PixelsPerUnit();
  // The box is grown by 40 units, in pixels, before it is tested against the clip.
  if (node.clip.Empty() || node.pose.ScreenBox().Grown(reach).Within(node.clip).Empty()) return;
  list.clip = node.clip;
  list.opacity = node.opacity;
  for (const auto& component : node.object->Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->Enabled()) continue;
    graphic->Guarded([&] { graphic->Paint(list, Highlight(list, node)); });
  }
}

}  // namespace

struct Ui::Parts {
  Pointers pointers;
  UiTree tree;
  // Made when first drawn.
  std::optional<DrawList> list;
  std::optional<UiPainter> painter;

  bool laid = false;  // since the last Paint

  // Runs `fill` again from an empty list whenever the atlas overflowed, since what was already
  // listed may refer to an atlas that must change. `fill` therefore has to bear being called up to
  // four times.
  void Fill(Engine& engine, auto&& fill) {
    constexpr int kAttempts = 4;  // enough for the atlas to reach its full size
    if (!list) list.emplace(engine.Shared<Fonts>());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      // This also catches an overflow left by the last attempt of an earlier call.
      if (list->atlas.Overflowed()) list->atlas.MakeRoom();
      list->Clear(engine.screen);
      fill(*list);
      if (!list->atlas.Overflowed()) break;
    }
    laid = true;
  }

  // Needs a list that Fill has made. The painter is created here and not in Fill, which keeps Lay
  // free of the graphics device.
  void Paint(Engine& engine) {
    engine.graphics.BindScreen();
    if (!painter) painter.emplace(engine.graphics.device());
    painter->Paint(*list, engine.screen, engine.graphics.WarmedUp());
    laid = false;
  }
};

void Canvas::OnEnable() { engine().ui.parts_->tree.Add(*this); }
void Canvas::OnDisable() { engine().ui.parts_->tree.Remove(*this); }
void Widget::OnDisable() { engine().ui.parts_->pointers.Forget(*this); }

Ui::Ui(Engine& engine) : engine_(engine), parts_(new Parts{Pointers(engine)}) {}
// Defined here because the unique_ptr can delete Parts only where the type is complete.
Ui::~Ui() = default;

Object* Ui::HitAt(Vec2 pixel) { return parts_->tree.HitAt(engine_.screen, pixel); }
bool Ui::BeganOnInterface(int id) const { return parts_->pointers.BeganOnInterface(id); }
Object* Ui::Selected() const { return parts_->pointers.Selected(); }
void Ui::Select(Object* object) { parts_->pointers.Select(object); }
void Ui::DeliverPointers() { parts_->pointers.Deliver(); }

// Gives a widget without a caption of its own the first enabled text that belongs to it. A button
// holding the texts "Play" and "F5" yields a widget captioned "Play" and a separate entry for
// "F5".
std::vector<VisibleWidget> Ui::VisibleWidgets() {
  std::vector<VisibleWidget> visible;
  const Widget* unlabelled = nullptr;  // the last widget, until it has a caption
  size_t unlabelledIndex = 0;
  for (const UiNode& node : parts_->tree.Place(engine_.screen)) {
    if (node.widget) {
      const auto caption = node.widget->Caption();
      // A nested widget replaces the outer one here, so an outer widget still without a caption
      // stays so.
      unlabelled = caption ? nullptr : node.widget;
      // An index, because push_back may move the entries.
      unlabelledIndex = visible.size();
      visible.push_back(
          {node.object, node.widget, caption.value_or(""), node.pose.ScreenBox(), node.clip});
    }
    const auto* text = node.object->Get<Text>();
    if (!text || !text->Enabled()) continue;
    if (unlabelled && node.owner == unlabelled) {
      visible[unlabelledIndex].caption = text->text;
      unlabelled = nullptr;
    } else {
      const Box2 ink = node.pose.ScreenBox(text->InkBox(node.pose));
      visible.push_back({node.object, nullptr, text->text, ink, node.clip});
    }
  }
  return visible;
}

void Ui::Lay() {
  parts_->Fill(engine_, [this](DrawList& list) {
    for (const UiNode& node : parts_->tree.Place(engine_.screen)) PaintNode(list, node);
  });
}

void Ui::Draw() {
  if (!parts_->laid) Lay();
  parts_->Paint(engine_);
}

void Ui::DrawLoadingScreen(float progress) {
  // Replaces whatever Lay had prepared; as Paint clears the mark, the next Draw lays the interface
  // out again.
  parts_->Fill(engine_, [&](DrawList& list) {
    PaintLoadingScreen(list, engine_.screen, loadingScreen, progress);
  });
  parts_->Paint(engine_);
}

}  // namespace boleia
