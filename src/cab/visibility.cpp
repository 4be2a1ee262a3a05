/*
 * Sets visibility from other state: ShownWith recomputes its object from the active flags of
 * others, and VehicleViews passes its own enabling on to a vehicle's cameras.
 */
#include "cab/visibility.h"

#include <algorithm>
#include "engine/render/camera.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

void ShownWith::OnAfterFrame() {
  const auto active = [](const Ref<Object>& object) { return object->Active(); };
  // With anyOf empty the object stays hidden, since any_of over nothing is false.
  shown->SetActive(std::ranges::any_of(anyOf, active) && std::ranges::none_of(noneOf, active));
}

void VehicleViews::Switch(bool on) const {
  if (!vehicle) return;
  for (const CameraTypeClass& view : vehicle->_cameras.vehicleCameras) {
    if (view._camera) view._camera->SetEnabled(on);
  }
}

}  // namespace boleia
