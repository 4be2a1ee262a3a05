// Sends a draw list to the graphics card. Private to the interface.
#pragma once

#include <array>

#include "engine/render/gl/device.h"
#include "engine/ui/draw_list.h"

namespace boleia {

class UiPainter {
 public:
  explicit UiPainter(GlDevice& device);

  // Over whatever is bound.
  void Paint(DrawList& list, Size screen);

 private:
  struct Shader {
    const GlProgram* program;
    GLint screen;
  };

  void BindAtlas(GlyphAtlas& atlas);
  void Draw(const UiBatch& batch, Size screen);

  GlDevice& device_;
  GlObject array_, vertices_, indices_, atlas_;
  int atlasSide_ = 0;
  std::array<Shader, 3> shaders_;  // by UiBatch::Source
};

}  // namespace boleia
