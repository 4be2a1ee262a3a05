/*
 * Draws the marks of sliding wheels as strips of mesh that grow behind them. SetSkidMarksValues
 * builds one trail per wheel, and until it has run CheckGroundForSKidMarks has nothing to do. The
 * per-frame check measures a wheel's slip, works out the two ends of a new edge and hands them to
 * the trail, which links them to its last edge. A wheel that leaves no mark breaks its trail, so
 * its next mark starts apart. Trails and wheels are matched by index, so the wheel list must keep
 * its order.
 */
#include "vehicle/effects/skid_marks.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/stages/ground.h"

namespace boleia {
namespace {

// Vertices per trail, picked by maxTrailLength. They must be even, since an edge takes two: 600
// vertices hold 300 edges.
constexpr std::array kCacheSizes{600, 1200, 2400, 4800, 7200, 9600};
// The limits are compared with squared lengths: 0.1 m² is a step of about 0.32 m, and 100 m² one
// of 10 m.
constexpr float kShortestStep2 = 0.1f;  // m²
constexpr float kLongestStep2 = 100;
constexpr float kFullSkid = 10;
constexpr int kAboveMarkings = 3;
// Those that follow the newest quad are collapsed, so none joins it to the oldest.
constexpr uint32_t kClearedTriangles = 4;

}  // namespace

SkidTrail::SkidTrail(MeshRenderer& renderer, int vertices) : rendSKDmarks(renderer) {
  // The indices start as zeros, so the triangles have no area until Extend points them at real
  // vertices.
  renderer.SetMesh(MakeMesh({std::vector<Vertex>(vertices), std::vector<uint32_t>(3 * vertices)}));
  renderer.SetEnabled(false);
}

// With 600 vertices the first edge takes 0 and 1, and the edge before it is 598 and 599. When
// next_ wraps round to 0, that pair holds the newest edge, so the strip runs on across the end of
// the ring.
void SkidTrail::Extend(Vertex left, Vertex right, float uvLength) {
  rendSKDmarks->SetEnabled(true);
  Mesh& mesh = *rendSKDmarks->mesh();
  const std::vector<Vertex>& vertices = mesh.data().vertices;
  const auto size = static_cast<uint32_t>(vertices.size());
  // There is a triangle for every vertex, so a quad's two share the numbers of its new edge.
  const uint32_t l = next_, r = l + 1, lastL = (l + size - 2) % size, lastR = lastL + 1;
  next_ = (next_ + 2) % size;

  const float u = generateSkidBool ? vertices[lastR].uv.x + uvLength : 0;
  left.uv = {u, 1};
  right.uv = {u, 0};
  mesh.SetVertex(l, left);
  mesh.SetVertex(r, right);
  for (uint32_t i = 0; i < kClearedTriangles; ++i) mesh.SetTriangle((next_ + i) % size, l, l, l);
  // After a break, triangles l and r need no work: the previous call collapsed them, or they still
  // hold the constructor's zeros.
  if (generateSkidBool) {
    mesh.SetTriangle(l, l, lastL, lastR);
    mesh.SetTriangle(r, lastR, r, l);
  }
  lastPoint = right.position;
  generateSkidBool = true;
}

std::shared_ptr<Texture> GenerateTextureAndNormalMap(bool isTexture) {
  constexpr int kSize = 32;
  Picture picture(kSize, kSize);
  const auto paint = [&](std::initializer_list<int> rows, float alpha) {
    const Color color = (isTexture ? kWhite : kBlack).WithAlpha(alpha);
    for (const int y : rows) std::fill_n(&picture.At(0, y), kSize, color);
  };
  paint({0, 1, 30, 31}, isTexture ? 0.15f : 0.5f);
  paint({6, 7, 15, 16, 24, 25}, isTexture ? 0.6f : 1);
  return MakeTexture(std::move(picture), {.mipmaps = false});
}

std::shared_ptr<Material> SkidMarks::MarkMaterial() const {
  const VehicleSkidMarksClass& settings = vehicle_._skidMarks;
  // The custom material is used itself, not copied, so the colour set below is written into it.
  std::shared_ptr<Material> material = settings.customMaterial;
  if (!material) {
    material = MakeMaterial({.shader = *vehicle_.skidMarksShader,
                             .texture = GenerateTextureAndNormalMap(true),
                             .depthOffset = kAboveMarkings,
                             .order = -1,
                             .twoSided = true});
    material->SetTexture("_NormalMap", GenerateTextureAndNormalMap(false));
    material->SetFloat("_NormFactor", settings.normalMapIntensity);
    material->SetFloat("_Glossiness", settings.smoothness);
    material->SetFloat("_Metallic", settings.metallic);
  }
  material->color = settings.standardColor.WithAlpha(settings.standardOpacity);
  return material;
}

MeshRenderer& SkidMarks::GerarRendRef(std::shared_ptr<Material> skdMaterial,
                                      const std::string& wheelName) const {
  Object& object = vehicle_.engine().scene.Add("SkidMesh " + wheelName + " " + Root().name);
  // So that the marks outlast the vehicle.
  if (vehicle_._sceneController) object.SetParent(&vehicle_._sceneController->object());
  auto& renderer = object.Add<MeshRenderer>(nullptr, std::move(skdMaterial));
  renderer.castShadows = false;
  return renderer;
}

// If marks are off, trails_ stays empty and the per-frame check loops over nothing. A second call
// would append a second set of trails.
void SkidMarks::SetSkidMarksValues() {
  const bool enableSkidMarksOnStart =
      vehicle_._skidMarks.enableSkidMarks && vehicle_.skidMarksShader;
  if (!enableSkidMarksOnStart) return;
  const std::shared_ptr<Material> material = MarkMaterial();
  const int CacheSize = kCacheSizes.at(static_cast<size_t>(vehicle_._skidMarks.maxTrailLength));
  for (const WheelClass& wheel : vehicle_._wheels) {
    trails_.emplace_back(GerarRendRef(material, wheel.wheelCollider->object().name), CacheSize);
  }
}

void SkidMarks::CheckGroundForSKidMarks() {
  for (size_t i = 0; i < trails_.size(); ++i) {
    const WheelClass& wheel = vehicle_._wheels[i];
    const bool marks =
        vehicle_.KMh > 0.01f && wheel.isGrounded && GenerateSkidMarks(wheel, trails_[i]);
    if (!marks) trails_[i].Break();
  }
}

// A higher sensibility lowers the limits, and it must not be zero. At 1, a wheel counts as locked
// above 75 km/h and under 3 rpm; at 2, above 37.5 km/h and under 1.5 rpm.
float SkidMarks::SkidAmount(const WheelHit& hit, float rpm) const {
  const float sensibility = vehicle_._skidMarks.sensibility, kmh = vehicle_.KMh;
  const float forward = std::abs(hit.forwardSlip * vehicle_._skidMarks.forwordSensibility);
  const bool locked = kmh > 75 / sensibility && std::abs(rpm) < 3 / sensibility;
  const bool spinning = kmh < 20 * Clamp(sensibility, 1, 3) && forward > 1.2f / sensibility;
  const bool dragged = kmh > 5 && std::abs(rpm) < 5;
  return locked || spinning || dragged ? kFullSkid : std::max(std::abs(hit.sidewaysSlip), forward);
}

bool SkidMarks::GenerateSkidMarks(const WheelClass& wheel, SkidTrail& trail) const {
  const VehicleSkidMarksClass& settings = vehicle_._skidMarks;
  const WheelCollider& collider = *wheel.wheelCollider;
  if (!collider.IsGrounded()) return false;
  WheelHit hit = collider.GroundHit();
  // The mark is laid one scaled radius below the wheel's centre, along the collider's own up,
  // instead of at the reported contact.
  hit.point =
      wheel.wheelWorldPosition - collider.object().Up() * collider.radius * vehicle_.vehicleScale;
  const auto* ground = Ground(vehicle_, hit).FirstOf(settings.otherGround);
  const float skid =
      ground && ground->continuousMarking ? kFullSkid : SkidAmount(hit, collider.Rpm());
  // With a sensibility of 2, marks begin at a slip of 0.5.
  if (skid < 1 / settings.sensibility) return false;

  // A wheel that slides sideways leaves only a narrow mark.
  const Vec3 heading = Normalized(Body().Velocity());
  const float width =
      vehicle_.vehicleScale *
      (wheel.useCustomBrandWidth ? wheel.customBrandWidth : settings.standardBrandWidth);
  // Rolling straight, half is 0.5 of the width to the side, so the mark is as wide as the tyre.
  // Sliding fully sideways, it is 0.1 of the width along the wheel, a fifth of that in total.
  const Vec3 half = width * (hit.sidewaysDir * 0.5f * Dot(heading, hit.forwardDir) -
                             hit.forwardDir * 0.1f * Dot(heading, hit.sidewaysDir));
  const float step2 = LengthSquared(trail.LastPoint() - (hit.point + half));
  // True without a new edge: the trail stays whole and waits until the wheel has gone far enough.
  // A broken trail skips this test, so its first edge is laid at once.
  if (step2 < kShortestStep2 && trail.Unbroken()) return true;

  // Light skids are fainter: a skid of 0.5 halves the opacity, and from 1 upwards it is used in
  // full.
  const float opacity = (ground ? ground->opacity : settings.standardOpacity) * Clamp01(skid);
  const Color color =
      (ground ? ground->color : settings.standardColor).WithAlpha(Clamp(opacity, 0.01f, 1));
  // Lifted along the normal, so that the mark does not lie in the same plane as the ground.
  const Vec3 centre =
      hit.point + hit.normal * settings.groundDistance + hit.sidewaysDir * wheel.skidMarkShift;
  // A vehicle that was carried off in mid-skid must not draw a line across the map.
  if (step2 > kLongestStep2) trail.Break();
  trail.Extend({centre + half, hit.normal, {}, color}, {centre - half, hit.normal, {}, color},
               0.01f * step2);
  return true;
}

}  // namespace boleia
