// Where the picture goes: the window, or memory in its place, and the smaller or multisampled
// target on which the 3D view is drawn first. Private to the renderer.
#pragma once

#include "engine/render/gl/target.h"

namespace boleia {

struct Surface {
  GLuint framebuffer = 0;
  Size size;
};

class Screen {
 public:
  Screen(GlContext& context, bool windowed) : context_(context), windowed_(windowed) {}

  // What the player sees.
  Surface Whole(Size size);
  // Where to draw the 3D view. EndView then puts it on the screen.
  Surface BeginView(Size screenSize, Size viewSize, int samples);
  void EndView(Size screenSize);

 private:
  Surface Fit(std::optional<GlTarget>& target, Size size, int samples);

  GlContext& context_;
  bool windowed_;
  std::optional<GlTarget> memory_;
  std::optional<GlTarget> multisampled_;
  std::optional<GlTarget> plain_;
};

}  // namespace boleia
