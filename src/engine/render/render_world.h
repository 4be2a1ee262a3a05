// The renderers, cameras, lights, probes and still screens that are running. Private to the
// renderer.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace boleia {

class Camera;
class Light;
class Mesh;
class ReflectionProbe;
class Renderer;

class RenderWorld {
 public:
  // All that culling needs of a renderer, side by side so that thousands cost little.
  struct Entry {
    Vec3 centre;
    Vec3 halfSize;  // negative while there is nothing to draw
    Vec3 rangePoint;
    float near = 0;
    float far = 0;
    float drawDistance = 0;
    float fading = 0;
    Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    uint32_t meshVersion = 0;
    bool stale = true;
  };

  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<ReflectionProbe*> probes;
  int stillScreens = 0;  // that are up
  int64_t frame = 0;     // counts those that were drawn

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void MarkStale(const Renderer& renderer);
  // Brings the entries up to date.
  void Refresh();
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace boleia
