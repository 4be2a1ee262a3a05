#include "gps/minimap_camera.h"

#include "engine/scene/object.h"

namespace boleia {

void MinimapCamera::OnAfterFrame() {
  const Quat rotation = Euler(kPitch, YawOf(arrow->Forward()), 0);
  object().SetPose({arrow->Position() + rotation * Vec3(0, lead, -kDistance), rotation});
}

}  // namespace boleia
