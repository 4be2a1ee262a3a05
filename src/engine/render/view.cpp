/*
 * Works out from a camera what a drawing needs: its matrices, its frustum and its limits of
 * detail.
 */
#include "engine/render/view.h"

#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/render/quality.h"

namespace boleia {

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside where -w <= x <= w, and likewise for y and z. So w + x >= 0 and w - x >= 0
    // are two planes, each a sum or difference of matrix rows.
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

View::View(const Camera& camera, const Quality& quality)
    : camera(camera),
      toWorld(camera.customView ? glm::inverse(*camera.customView)
                                : camera.object().WorldPose().Matrix()),
      eye{toWorld[3], LookRotation(toWorld[2], toWorld[1])},
      projection(camera.ProjectionMatrix()),
      eyeToClip(projection * Mat4(glm::mat3(camera.ViewMatrix()))),
      frustum(projection * camera.ViewMatrix()),
      detail(camera.detailScale * (camera.orthographic ? 1 : quality.detailDistance)),
      smallestRadius(camera.orthographic ? 0 : quality.smallestShown / std::abs(projection[1][1])) {
}

}  // namespace boleia
