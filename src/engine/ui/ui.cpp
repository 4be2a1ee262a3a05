#include "engine/ui/ui.h"

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointers.h"
#include "engine/ui/tree.h"

namespace boleia {

struct Ui::Parts {
  Pointers pointers;
  UiTree tree;
};

void Canvas::OnEnable() { engine().ui.parts_->tree.Add(*this); }
void Canvas::OnDisable() { engine().ui.parts_->tree.Remove(*this); }
void Widget::OnDisable() { engine().ui.parts_->pointers.Forget(*this); }

Ui::Ui(Engine& engine) : engine_(engine), parts_(new Parts{Pointers(engine)}) {}
Ui::~Ui() = default;

Object* Ui::HitAt(Vec2 pixel) { return parts_->tree.HitAt(engine_.screen, pixel); }
bool Ui::BeganOnInterface(int id) const { return parts_->pointers.BeganOnInterface(id); }
Object* Ui::Selected() const { return parts_->pointers.Selected(); }
void Ui::Select(Object* object) { parts_->pointers.Select(object); }
void Ui::DeliverPointers() { parts_->pointers.Deliver(); }

std::vector<VisibleWidget> Ui::VisibleWidgets() {
  std::vector<VisibleWidget> visible;
  const Widget* unlabelled = nullptr;  // the last widget, until it has a caption
  size_t unlabelledIndex = 0;
  for (const UiNode& node : parts_->tree.Place(engine_.screen)) {
    if (node.widget) {
      const auto caption = node.widget->Caption();
      unlabelled = caption ? nullptr : node.widget;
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

void Ui::Draw() {}
void Ui::DrawLoadingScreen(float) {}

}  // namespace boleia
