/*
 * Gathers a model's geometry in six builders, along with its solids and lamps. A Scope moves the
 * builders and the draft's own pose together and puts the pose back when it ends, so nested scopes
 * add up. Take comes last: it turns the builders that hold anything into parts with their own
 * reach and moves the model out.
 */
#include "art/scenery/model.h"

namespace boleia::scenery {

Draft::Scope::Scope(Draft& draft, const Pose& pose)
    : draft_(draft), saved_(draft.pose_), builders_{draft.body.At(pose),  draft.trim.At(pose),
                                                    draft.fine.At(pose),  draft.letters.At(pose),
                                                    draft.shade.At(pose), draft.light.At(pose)} {
  // Solid and Lamp write to the model directly, so the draft has to track the pose that the
  // builders are under.
  draft.pose_ = saved_ * pose;
}

void Draft::Solid(Vec3 centre, Vec3 size) { model_.solids.push_back({pose_ * Pose{centre}, size}); }

void Draft::Lamp(Vec3 position, float poolRadius) {
  model_.lamps.push_back(pose_ * position);
  const auto under = light.At({position.x, 0, position.z});
  const MeshBuilder::Mark pool = light.Here();
  light.Lathe({{poolRadius, 0}, {poolRadius * 0.55f, 0}, {0, 0}}, 8);
  // Worked out in the model's coordinates, because the vertices edited below have already been
  // moved by the pose.
  const Vec2 centre = Flat(pose_ * position);
  light.Edit(
      [&](Vertex& v) {
        // Opaque at the centre and clear at the rim; the middle ring, at 0.55 of the radius, gets
        // about 0.43.
        v.color = kWhite.WithAlpha(SmoothStep(poolRadius, 0, Distance(Flat(v.position), centre)));
      },
      pool);
}

Model Draft::Take(float reach, float detail) {
  const auto add = [&](MeshBuilder& from, float far, Coat coat, bool rises = false) {
    if (from.mesh.Empty()) return;
    // A part that lasts to the model's full reach rises from the ground, while one with a shorter
    // reach appears. By default the body rises at 520 m and the trim appears at 160 m.
    model_.parts.push_back({from.Take(), 0, std::min(far, reach), coat, rises || far >= reach});
  };
  // Must come before the body is taken, so that the body casts a shadow along with the unseen
  // shapes.
  shade.Add(body.mesh);
  add(body, reach, Coat::Matt);
  add(trim, kTrimReach * detail, Coat::Matt);
  add(fine, kFineReach * detail, Coat::Matt);
  add(letters, kTrimReach * 0.7f * detail, Coat::Lettered);
  add(shade, kShadowReach, Coat::Shadow);
  add(light, kTrimReach, Coat::Lamplight);
  return std::move(model_);
}

void Panel(MeshBuilder& m, Vec3 centre, Vec2 size) {
  const Vec3 left(size.x / 2, 0, 0), up(0, size.y / 2, 0);
  m.Quad(centre + left - up, centre + left + up, centre - left + up, centre - left - up);
}

void Patch(MeshBuilder& m, Vec3 centre, Vec2 size) {
  const Vec3 right(size.x / 2, 0, 0), ahead(0, 0, size.y / 2);
  m.Quad(centre - right - ahead, centre - right + ahead, centre + right + ahead,
         centre + right - ahead);
}

void Block(MeshBuilder& m, Vec3 foot, Vec3 size) {
  const Vec3 up(0, size.y, 0);
  const float x = size.x / 2, z = size.z / 2;
  const Vec3 corners[] = {foot + Vec3(-x, 0, -z), foot + Vec3(x, 0, -z), foot + Vec3(x, 0, z),
                          foot + Vec3(-x, 0, z)};
  for (int i = 0; i < 4; ++i) {
    const Vec3 a = corners[i], b = corners[(i + 1) % 4];
    m.Quad(a, a + up, b + up, b);
  }
  Patch(m, foot + up, {size.x, size.z});
}

void Rod(MeshBuilder& m, Vec3 from, Vec3 to, float radius, int sides) {
  const auto rounded = m.At(Vec3(0));
  m.Smooth(130).Cylinder(from, to, radius, sides, MeshBuilder::Ends::Open);
}

Vec3 Bearing(float degrees) { return {std::sin(Radians(degrees)), 0, std::cos(Radians(degrees))}; }

}  // namespace boleia::scenery
