/*
 * Takes the 3D view from its own target to the screen. BeginView picks a plain or multisampled
 * target, and EndView resolves or smooths it and stretches the result, so the two must be called
 * in that order. Targets are kept between frames and made anew when their layout changes.
 */
#include "engine/render/screen.h"

#include "engine/render/gl/uniform.h"

namespace boleia {

Surface Screen::Fit(std::optional<GlTarget>& target, const GlTarget::Layout& layout) {
  if (!target || target->layout != layout) target.emplace(device_.context, layout);
  return {target->id(), layout.size};
}

Surface Screen::Whole(Size size) {
  if (windowed_) return {0, size};
  return Fit(memory_, {.size = size, .format = device_.context.targetFormat, .depth = false});
}

// Before the first view, the vertex array is unsettled in the stretch's own state, so that the
// driver compiles no vertex stage twice and nothing that the stretch won't need.
Surface Screen::BeginView(Size size, int samples, Size screenSize) {
  // Asking for 8 samples where 4 is the most gives 4. Below 2 the view is drawn straight into
  // view_.
  samples = std::min(samples, device_.context.maxSamples);
  Surface view;
  if (samples < 2) {
    // EndView takes a target here as the sign that there are samples to resolve.
    multisampled_.reset();
    view = Fit(view_, {.size = size, .format = device_.context.targetFormat});
  } else {
    // No depth here: the depth test happens in the multisampled target, and this one just receives
    // the resolved colours.
    Fit(view_, {.size = size, .depth = false});
    view = Fit(multisampled_, {.size = size, .samples = samples});
  }
  if (!std::exchange(unsettled_, true)) {
    BeginCopy(*view_, Whole(screenSize));
    device_.UnsettleVertexArray();
  }
  return view;
}

void Screen::BeginCopy(const GlTarget& from, Surface to) {
  BindFramebuffer(to.framebuffer, to.size);
  device_.Program("stretch").Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, from.color());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
}

void Screen::Copy(const GlTarget& from, Surface to) {
  BeginCopy(from, to);
  device_.DrawCover();
}

void Screen::SmoothEdges() {
  const Vec2 size = view_->layout.size;
  // The plain picture goes in first and the edges are blended over it. view_ stays bound as the
  // texture, since a target can't be read while it is drawn on.
  Copy(*view_, Fit(smoothed_, {.size = size, .format = view_->layout.format, .depth = false}));
  const GlProgram& program = device_.Program("edges");
  program.Use();
  SetUniform(program.Uniform("uSize"), Vec4(1.0f / size, size - 1.0f));
  glEnable(GL_BLEND);
  // The colour is mixed by the source's alpha, while the target's own alpha stays as it was.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  device_.DrawCover();
  hasSmoothed_ = true;
}

void Screen::EndView(Size screenSize, bool smoothEdges) {
  if (multisampled_) {
    const Size size = view_->layout.size;
    BindFramebuffer(view_->id(), size);
    // Moves the reading side alone to the samples; drawing stays on view_. A resolve needs
    // rectangles of equal size, so any stretching waits for the copy below.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->id());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // Dropping the smoothed target matters even when it goes unused, as the next line chooses by its
  // presence.
  smoothEdges && !multisampled_ ? SmoothEdges() : smoothed_.reset();
  Copy(smoothed_ ? *smoothed_ : *view_, Whole(screenSize));
}

}  // namespace boleia
