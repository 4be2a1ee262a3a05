/*
 * Each frame backs the camera away from the arrow along its own line of sight, then shifts it by
 * the lead.
 */
#include "gps/minimap_camera.h"

#include "engine/scene/object.h"

namespace boleia {

Pose MinimapCamera::Over(Vec3 point, float heading) {
  const Quat rotation = Euler(kPitch, heading, 0);
  return {point - rotation * kForward * kDistance, rotation};
}

void MinimapCamera::OnAfterFrame() {
  object().SetPose(Over(arrow->Position(), YawOf(arrow->Forward())) * Pose{kUp * lead});
}

}  // namespace boleia
