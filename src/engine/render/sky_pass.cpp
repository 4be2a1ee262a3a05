/*
 * Draws the sky as one cover over the view, tested against the depths already there, so it has to
 * come after what should hide it. Begin chooses the program and sets the state for both Draw and
 * Rehearse, so rehearsing asks for the same programs as drawing.
 */
#include "engine/render/sky_pass.h"

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/gl/uniform.h"
#include "engine/render/noise_textures.h"

namespace boleia {
namespace {

constexpr Vec2 kWind{0.0007f, 0.0003f};  // of the cloud picture, a second

// From a place on the screen, as (x, y, 1), to the direction in which it looks.
glm::mat3 ScreenToDirection(const View& view) {
  const Mat4& projection = view.projection;
  // A scale of 0 makes every pixel of an orthographic view look the same way.
  const Vec2 scale =
      view.camera.orthographic ? Vec2(0) : 1.0f / Vec2(projection[0][0], projection[1][1]);
  // Undoes the projection one unit ahead: take off its shift, then divide by its scale. With a
  // scale of 2 and no shift, the right edge lies 0.5 to the side.
  return glm::mat3(view.toWorld) *
         glm::mat3({scale.x, 0, 0}, {0, scale.y, 0}, Vec3(-Vec2(projection[2]) * scale, 1));
}

}  // namespace

const GlProgram& SkyPass::Begin(bool night) {
  const GlProgram& program = device_.Program(
      "sky", fmt::format("#define NIGHT {:d}\n#define CLOUDS {:d}\n", night, quality_.fineDetail));
  program.Use();
  if (quality_.fineDetail) {
    if (!clouds_) clouds_.emplace(CloudPicture(), TextureOptions{.mipmaps = false});
    device_.Bind(*clouds_);
  }
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets a cover at the farthest depth pass where the buffer still holds that depth.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  return program;
}

void SkyPass::Draw(const Sky& sky, const View& view, float seconds) {
  const GlProgram& program = Begin(sky.moon > 0 || sky.stars > 0);
  SetUniform(program.Uniform("uScreenToDirection"), ScreenToDirection(view));
  SetUniform(program.Uniform("uZenith"), sky.zenith);
  SetUniform(program.Uniform("uCloudLight"), sky.cloudLight);
  SetUniform(program.Uniform("uCloudShade"), sky.cloudShade);
  // Whole pictures of drift are dropped to keep the offset small and precise: after 2000 seconds,
  // 1.4 becomes 0.4.
  SetUniform(program.Uniform("uClouds"), Vec4(glm::fract(kWind * seconds), sky.cloudCover, 0));
  SetUniform(program.Uniform("uShows"), Vec4(sky.sun, sky.moon, sky.stars, 0));
  device_.DrawCover();
}

void SkyPass::Rehearse() {
  // Covers the current fineDetail only; changing it calls for other programs.
  for (const bool night : {false, true}) {
    Begin(night);
    device_.DrawNothing();
  }
}

}  // namespace boleia
