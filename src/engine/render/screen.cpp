#include "engine/render/screen.h"

namespace boleia {

Surface Screen::Fit(std::optional<GlTarget>& target, const GlTarget::Layout& layout) {
  if (!target || target->layout != layout) target.emplace(device_.context, layout);
  return {target->id(), layout.size};
}

Surface Screen::Whole(Size size) {
  if (windowed_) return {0, size};
  return Fit(memory_, {.size = size, .format = device_.context.targetFormat, .depth = false});
}

Surface Screen::BeginView(Size size, int samples) {
  samples = std::min(samples, device_.context.maxSamples);
  if (samples < 2) {
    multisampled_.reset();
    return Fit(view_, {.size = size, .format = device_.context.targetFormat});
  }
  Fit(view_, {.size = size, .depth = false});
  return Fit(multisampled_, {.size = size, .samples = samples});
}

void Screen::EndView(Size screenSize) {
  if (multisampled_) {
    const Size size = view_->layout.size;
    BindFramebuffer(view_->id(), size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->id());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  BindFramebuffer(Whole(screenSize).framebuffer, screenSize);
  device_.Program("stretch").Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, view_->color());
  glDisable(GL_DEPTH_TEST);
  device_.DrawCover();
}

}  // namespace boleia
