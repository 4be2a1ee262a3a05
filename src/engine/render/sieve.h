// Picks out the triangles of a mesh that can colour a pixel. Private to the renderer.
//
// A software rasteriser shades, clips and sets up every triangle on the calling thread, though
// three in four face away, lie off the screen or fall between pixels. Finding those first takes a
// fraction of the time, and changes nothing in the picture.
#pragma once

#include <cstring>
#include <span>
#include <vector>

#include "engine/core/mesh_data.h"

namespace boleia {

class Sieve {
 public:
  struct Outlook {
    Mat4 toClip;  // from the mesh's space
    Vec2 pixels;  // of the viewport
    bool multisampled = false;
    float facing = 0;  // of what is drawn: 1 anticlockwise, -1 clockwise, 0 both
    Bounds lamplight;  // in the mesh's space
  };

  // The position that opens each vertex, whatever follows it.
  struct Positions {
    const std::byte* first = nullptr;
    size_t stride = sizeof(Vertex);
    size_t count = 0;

    Vec3 operator[](size_t i) const {
      float xyz[3];
      std::memcpy(xyz, first + i * stride, sizeof xyz);
      return {xyz[0], xyz[1], xyz[2]};
    }
  };

  // Indices of 16 or 32 bits.
  template <class Index>
  void Sift(Positions vertices, std::span<const Index> indices, const Outlook& outlook);

  // What is left, in its first order: the triangles that touch the lamplight, and the others.
  std::span<const uint32_t> lit, unlit;

 private:
  using Four = float __attribute__((vector_size(16)));

  void Project(Positions vertices, const Outlook& outlook);
  template <class Index>
  std::span<uint32_t> KeepVisible(std::span<const Index> indices, const Outlook& outlook);

  std::vector<uint32_t> visible_, touched_;
  std::vector<Four> projected_;  // x, y, -x, -y in pixels; not numbers behind the eye
};

}  // namespace boleia
