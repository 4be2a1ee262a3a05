// The active part of every canvas, placed and flattened into the order in which it is drawn.
// Private to the interface.
#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace boleia {

class Widget;

struct UiNode {
  Object* object = nullptr;
  Widget* widget = nullptr;  // the object's first
  Widget* owner = nullptr;   // that, or the nearest above
  UiPose pose;
  Box2 clip;  // pixels
  float opacity = 1;
};

class UiTree {
 public:
  void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

  // Places everything afresh, bottom first. Good until the scene next changes.
  const std::vector<UiNode>& Place(Size screen);
  Object* HitAt(Size screen, Vec2 pixel);

 private:
  void SortCanvases();
  // `node` comes as a copy of its parent's.
  void Visit(Object& object, const UiRect* rect, UiNode node);

  std::vector<Canvas*> canvases_;
  std::vector<UiNode> nodes_;
  std::vector<UiNode> floating_;  // each still with its parent's pose
};

}  // namespace boleia
