// Draws the sky wherever nothing else has been drawn. Private to the renderer.
#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl/device.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace boleia {

class SkyPass {
 public:
  SkyPass(GlDevice& device, const Quality& quality) : device_(device), quality_(quality) {}

  void Draw(const Sky& sky, const View& view, float seconds);
  // So that neither day nor night has to be compiled when it comes.
  void Rehearse();

 private:
  const GlProgram& Begin(bool night);

  GlDevice& device_;
  const Quality& quality_;
  std::optional<Texture> clouds_;
};

}  // namespace boleia
