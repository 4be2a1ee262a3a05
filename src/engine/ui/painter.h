// Sends a draw list to the graphics card. Private to the interface.
#pragma once

#include <array>

#include "engine/render/gl/device.h"
#include "engine/ui/draw_list.h"

namespace boleia {

class UiPainter {
 public:
  explicit UiPainter(GlDevice& device);

  // Over whatever is bound. Until the scene's shaders are `warm`, plain shapes are drawn as
  // lettering is, on the atlas's solid texel, which looks the same: one program fewer for the
  // first frames to compile.
  void Paint(DrawList& list, Size screen, bool warm);

 private:
  struct Shader {
    const GlProgram* program;
    GLint screen;
  };

  void BindAtlas(GlyphAtlas& atlas);
  void Draw(UiBatch::Source source, const UiBatch& batch, Size screen);

  GlDevice& device_;
  GlObject array_, vertices_, indices_, atlas_;
  int atlasSide_ = 0;
  std::array<Shader, 3> shaders_;  // by UiBatch::Source
};

}  // namespace boleia
