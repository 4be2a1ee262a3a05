// A four-cornered piece of a mesh that shows a whole texture. Private to the renderer.
#pragma once

#include "engine/core/mesh_data.h"

namespace boleia {

// `right` and `up` reach from the centre to the edges.
inline void AddSprite(MeshData& mesh, const Vertex& centre, Vec3 right, Vec3 up) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    mesh.vertices.push_back({centre.position + right * corner.x + up * corner.y, centre.normal,
                             corner * 0.5f + 0.5f, centre.color});
  }
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace boleia
