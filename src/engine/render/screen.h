// Where the picture goes: the window, or memory in its place, and the target, often smaller or
// multisampled, on which the 3D view is drawn first. Private to the renderer.
#pragma once

#include "engine/render/gl/device.h"

namespace boleia {

struct Surface {
  GLuint framebuffer = 0;
  Size size;
};

class Screen {
 public:
  Screen(GlDevice& device, bool windowed) : device_(device), windowed_(windowed) {}

  // What the player sees. It has no depth.
  Surface Whole(Size size);
  // Where to draw the 3D view. EndView then stretches it over the screen.
  Surface BeginView(Size size, int samples, Size screenSize);
  void EndView(Size screenSize, bool smoothEdges);
  // Whether edges were ever smoothed, so that the driver has compiled for it.
  bool HasSmoothed() const { return hasSmoothed_; }

 private:
  Surface Fit(std::optional<GlTarget>& target, const GlTarget::Layout& layout);
  void BeginCopy(const GlTarget& from, Surface to);
  void Copy(const GlTarget& from, Surface to);
  void SmoothEdges();

  GlDevice& device_;
  bool windowed_;
  std::optional<GlTarget> memory_;
  std::optional<GlTarget> multisampled_;
  std::optional<GlTarget> view_;
  std::optional<GlTarget> smoothed_;
  bool hasSmoothed_ = false;
  bool unsettled_ = false;
};

}  // namespace boleia
