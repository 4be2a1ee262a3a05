#include "engine/render/screen.h"

namespace boleia {
namespace {

void Copy(const GlTarget& from, Surface to) {
  BindFramebuffer(to.framebuffer, to.size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.id());
  glBlitFramebuffer(0, 0, from.size.x, from.size.y, 0, 0, to.size.x, to.size.y, GL_COLOR_BUFFER_BIT,
                    from.size == to.size ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

Surface Screen::Fit(std::optional<GlTarget>& target, Size size, int samples) {
  if (!target || target->size != size || target->samples != samples) {
    target.emplace(context_, size, samples);
  }
  return {target->id(), size};
}

Surface Screen::Whole(Size size) { return windowed_ ? Surface{0, size} : Fit(memory_, size, 0); }

Surface Screen::BeginView(Size screenSize, Size viewSize, int samples) {
  samples = std::min(samples, context_.maxSamples);
  if (samples < 2) {
    multisampled_.reset();
    if (viewSize != screenSize) return Fit(plain_, viewSize, 0);
    plain_.reset();
    return Whole(screenSize);
  }
  // Samples resolve only to the same size and format, which the window need not have.
  Fit(plain_, viewSize, 0);
  return Fit(multisampled_, viewSize, samples);
}

void Screen::EndView(Size screenSize) {
  if (multisampled_) Copy(*multisampled_, {plain_->id(), plain_->size});
  if (plain_) Copy(*plain_, Whole(screenSize));
}

}  // namespace boleia
