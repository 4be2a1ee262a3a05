// A framebuffer with colour and depth to draw into. Private to the engine.
#pragma once

#include <optional>

#include "engine/core/picture.h"
#include "engine/render/gl/context.h"

namespace boleia {

class GlTarget {
 public:
  const Size size;
  const int samples;

  // Its colour is `texture` if one is given. Starts black.
  GlTarget(GlContext& context, Size size, int samples = 0, GLuint texture = 0);

  GLuint id() const { return framebuffer_; }

 private:
  GlObject framebuffer_;
  GlObject depth_;
  std::optional<GlObject> color_;
};

void BindFramebuffer(GLuint framebuffer, Size size);
Picture ReadFramebuffer(GLuint framebuffer, Size size);

}  // namespace boleia
