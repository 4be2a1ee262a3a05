/*
 * Flattens the canvases into a list of placed nodes, parents before their children, for painting
 * forwards and hit testing backwards. Place sorts the canvases and walks each from its root; Visit
 * presents widgets, arranges children and passes pose, clip, opacity and owner down by copy.
 * Floating children wait in floating_ until the rest of their canvas is listed, which puts them on
 * top of it.
 */
#include "engine/ui/tree.h"

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"

namespace boleia {
namespace {

constexpr float kDimmed = 0.45f;  // the opacity of a widget that is not interactable

// Has each of the object's widgets present itself, and returns the first.
Widget* PresentWidgets(const Object& object) {
  Widget* first = nullptr;
  for (const auto& component : object.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (!widget || !widget->Enabled()) continue;
    widget->Guarded([=] { widget->Present(); });
    if (!first) first = widget;
  }
  return first;
}

bool StopsPointers(const UiNode& node) {
  // A widget stops pointers even when it is not interactable, so a press does not fall through to
  // what lies beneath.
  if (node.widget) return true;
  const auto* image = node.object->Get<Image>();
  return image && image->Enabled() && image->blocksPointers;
}

}  // namespace

// Stable, and without allocating: among equals the last to be shown is on top.
void UiTree::SortCanvases() {
  // An insertion sort: for orders 0, 2, 1 the last is rotated in before the 2, while a second 2
  // would stay after the first.
  for (auto next = canvases_.begin(); next != canvases_.end(); ++next) {
    const auto place = std::ranges::upper_bound(canvases_.begin(), next, (*next)->sortOrder, {},
                                                &Canvas::sortOrder);
    std::rotate(place, next, next + 1);
  }
}

const std::vector<UiNode>& UiTree::Place(Size screen) {
  nodes_.clear();
  SortCanvases();
  const UiNode whole{.pose = UiPose::OfScreen(screen), .clip = {{}, screen}};
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Object& root = canvases_[i]->object();
    floating_.assign(1, whole);
    floating_[0].object = &root;
    // Visit may append to floating_ and move its storage, hence the index and the copied node.
    for (size_t next = 0; next < floating_.size(); ++next) {
      UiNode node = floating_[next];
      // A floating node escapes the clips of its ancestors but keeps their pose, opacity and
      // owner.
      node.clip = whole.clip;
      Visit(*node.object, node.object->Get<UiRect>(), node);
    }
  }
  return nodes_;
}

void UiTree::Visit(Object& object, const UiRect* rect, UiNode node) {
  if (rect) {
    node.opacity *= rect->opacity;
    // This drops the whole subtree: it is neither drawn nor hit, and its widgets are not
    // presented.
    if (node.opacity <= 0) return;
    node.pose = rect->PoseWithin(node.pose);
  }
  node.object = &object;
  // Presenting comes before the children are read, since it may switch or move them, as TextField
  // does with its caret and label.
  node.widget = PresentWidgets(object);
  if (node.widget) node.owner = node.widget;
  if (node.widget && !node.widget->interactable) node.opacity *= kDimmed;
  nodes_.push_back(node);

  if (object.Children().empty()) return;
  // The node is already listed, so its clip narrows what its children show and not the node
  // itself.
  if (rect && rect->clips) node.clip = node.clip.Within(node.pose.ScreenBox());
  // Children are arranged before their own poses are worked out below.
  if (const auto* layout = object.Get<UiLayout>()) layout->Arrange(node.pose.local);
  for (size_t i = 0; i < object.Children().size(); ++i) {
    Object& child = *object.Children()[i];
    // A nested canvas is skipped because it joins canvases_ as a root of its own when enabled.
    if (!child.Active() || child.Get<Canvas>()) continue;
    const auto* childRect = child.Get<UiRect>();
    if (childRect && childRect->floats) {
      floating_.emplace_back(node).object = &child;
    } else {
      Visit(child, childRect, node);
    }
  }
}

Object* UiTree::HitAt(Size screen, Vec2 pixel) {
  // Placing again refills nodes_, so a list returned by an earlier Place changes under its holder.
  const std::vector<UiNode>& nodes = Place(screen);
  for (auto topmost = nodes.rbegin(); topmost != nodes.rend(); ++topmost) {
    const UiNode& node = *topmost;
    if (node.clip.Contains(pixel) && node.pose.ScreenBox().Contains(pixel) &&
        node.pose.local.Contains(node.pose.ToLocal(pixel)) && StopsPointers(node)) {
      // A panel inside a widget is part of it.
      return node.owner ? &node.owner->object() : node.object;
    }
  }
  return nullptr;
}

}  // namespace boleia
