// Ties what is seen to whether other objects are active, which is all that a board or a button
// sets.
#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace boleia {

class ZorvVehicleController;

// Shows an object while any of some others is shown, and none of the rest.
class ShownWith : public Component {
 public:
  Ref<Object> shown;
  std::vector<Ref<Object>> anyOf, noneOf;

  void OnAfterFrame() override;
};

// Stands for the truck's own cameras, which come and go in the hierarchy: hiding its object turns
// them off.
class VehicleViews : public Component {
 public:
  Ref<ZorvVehicleController> vehicle;

  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }

 private:
  void Switch(bool on) const;
};

}  // namespace boleia
