// The view of the whole map, north up. While it is enabled it borrows the minimap's icons, arrow
// and route, and keeps them readable at any zoom.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class BillBoardIcones;
class Camera;
class GPS;

class LargeMap : public Component {
 public:
  // Moved by the buttons. It stands over the middle of the view, as high as half the view is tall.
  Ref<Object> viewer;
  float lowest = 0, highest = 0;  // m
  float halfExtent = 0;           // m from the origin to the map's edges
  float naturalHeight = 1;        // m at which icons need no scaling
  Ref<Camera> camera, minimapCamera;
  Ref<GPS> gps;
  Ref<BillBoardIcones> icons;
  Ref<Object> names;  // of the towns, one to a child; shown only here

  void OnEnable() override;
  void OnAfterFrame() override;
  void OnDisable() override;

 private:
  void Show(bool large);
  void ScaleSymbols(float scale);
};

}  // namespace boleia
