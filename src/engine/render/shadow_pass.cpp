/*
 * Draws the depths of what casts shadows, as the sun sees them, and hands the lighting a matrix
 * and the sizes for looking them up. Draw lays a box around the ground ahead, culls against it in
 * world space, then draws relative to the eye. Lighting must have a sun by then. The map is made
 * when first bound and again when the quality's size changes.
 */
#include "engine/render/shadow_pass.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/gl/uniform.h"
#include "engine/render/material.h"

namespace boleia {
namespace {

constexpr float kReach = 120;  // how far towards the sun a caster may stand, metres

// Moves in whole texels, or the shadows' edges would crawl as the camera does.
Pose SunPose(const Light& sun, Vec3 centre, float texel) {
  const Quat rotation = sun.object().Rotation();
  // Rounds along the sun's own axes, which are those of the map: with texels of 0.1 m, 3.27
  // becomes 3.3.
  return {rotation * (glm::round(Inverse(rotation) * centre / texel) * texel), rotation};
}

}  // namespace

ShadowPass::Map::Map(GlContext& context, int size)
    : depth(context, GlKind::Texture), framebuffer(context, GlKind::Framebuffer), size(size) {
  glBindTexture(GL_TEXTURE_2D, depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A read then returns the outcome of a depth comparison instead of the depth, and linear
  // filtering can blend neighbouring outcomes into a softer edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowPass::Bind(int unit) {
  const int size = quality_.shadowMapSize;
  glActiveTexture(GL_TEXTURE0 + unit);
  // The unit is chosen first because the map's constructor binds its texture to the active one.
  if (!map_ || map_->size != size) map_.emplace(device_.context, size);
  glBindTexture(GL_TEXTURE_2D, map_->depth);
}

void ShadowPass::Draw(RenderWorld& world, const View& view, Lighting& lighting, int unit) {
  Bind(unit);
  const int size = map_->size;
  const Light& sun = *lighting.Sun();
  // A shadow distance of 60 gives a radius of 36 and, at 1024 texels, about 0.07 m a texel. The
  // centre lies 60 - 36 = 24 m ahead, so the square reaches from 12 m behind the eye to 60 m
  // before it.
  const float radius = quality_.shadowDistance * 0.6f, texel = 2 * radius / size;
  Pose pose = SunPose(sun, view.eye * (kForward * (quality_.shadowDistance - radius)), texel);
  const Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, -kReach, radius * 2);
  DrawQueue queue(world, view, Frustum(projection * pose.Inverted().Matrix()));
  queue.KeepShadowCasters();
  queue.Prepare();

  // Culling needed the place in the world; from here on everything is relative to the eye, which
  // keeps the numbers small far from the origin.
  pose.position -= view.eye.position;
  const Mat4 eyeToClip = projection * pose.Inverted().Matrix();
  BindFramebuffer(map_->framebuffer, Size(size));
  DrawCasters(queue, eyeToClip);

  // Clip space runs from -1 to 1 and the map from 0 to 1, so each axis is halved and moved by a
  // half.
  const Mat4 clipToMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  lighting.uniforms.eyeToShadow = clipToMap * eyeToClip;
  lighting.uniforms.shadow = {sun.shadowStrength, 1.0f / size, texel * 1.5f,
                              1 / quality_.shadowDistance};
}

void ShadowPass::DrawCasters(const DrawQueue& queue, const Mat4& eyeToClip) {
  // Clearing obeys the depth mask, so writing must be on first.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // roofs and signs are often a single sheet
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the sun, more on steep slopes, or lit surfaces would shadow
  // themselves in specks.
  glPolygonOffset(1.5f, 4);
  for (const bool cutout : {false, true}) {
    const GlProgram& program = device_.Program("shadow", cutout ? "#define CUTOUT\n" : "");
    program.Use();
    const GLint toClip = program.Uniform("uToClip"), tiling = program.Uniform("uTiling");
    for (const DrawItem& item : queue.Opaque()) {
      const Material& material = *item.material;
      // Each item is drawn in one of the two rounds. A cutout without a texture has no holes to
      // test for and goes with the solid ones.
      if (cutout != (material.shader == Shader::Cutout && material.texture)) continue;
      if (cutout) device_.Bind(*material.texture);
      SetUniform(tiling, Vec4(material.tiling, material.offset));
      SetUniform(toClip, eyeToClip * item.model);
      device_.Draw(*item.mesh);
    }
  }
}

}  // namespace boleia
