/*
 * Turns collisions into lost life and bent bodywork. Suffer takes life off at once but only adds
 * the impact to running sums; ApplyDents later averages those sums into one dent and offers it to
 * every remembered part. RememberShape has to come first, because its copies limit how far a dent
 * can go and are what RestoreShape writes back. Copies and parts are matched by index, so the list
 * of meshes must keep its order in between.
 */
#include "vehicle/effects/damage.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace boleia {
namespace {

constexpr float kHarmlessSpeed = 5;  // m/s
// Life stops here and never reaches 0.
constexpr float kLeastLife = 0.01f;
constexpr float kDentInterval = 0.2f;    // s
constexpr float kGlancingSpeed2 = 1.5f;  // (m/s)²
constexpr float kDentPerVelocity = 0.02f;

// The size counts twice, so large sizes reach the 70% limit at lower speeds: 0.5 grows to 0.68 at
// 40 km/h, and to its limit of 0.85 from about 78 km/h.
float GrownBySpeed(float size, float kmh) {
  return size * (1 + Clamp(kmh * size * 0.018f, 0, 0.7f));
}

}  // namespace

void Damage::RememberShape() {
  zorv_originalMeshes.clear();
  for (const Ref<MeshRenderer>& part : vehicle_._damage.deformMesh.meshes) {
    // A missing part still gets an empty entry, or the copies after it would belong to the wrong
    // parts.
    zorv_originalMeshes.push_back(part ? part->mesh()->data().vertices : std::vector<Vertex>());
  }
}

void Damage::RestoreShape() {
  for (size_t i = 0; i < zorv_originalMeshes.size(); ++i) {
    const Ref<MeshRenderer>& part = vehicle_._damage.deformMesh.meshes.at(i);
    if (!part) continue;
    // Not the colours: it may have been repainted since.
    auto original = zorv_originalMeshes[i].begin();
    for (Vertex& vertex : part->mesh()->Edit().vertices) {
      vertex.position = original->position;
      vertex.normal = original++->normal;
    }
  }
}

void Damage::SetUp() {
  enableDamageOnStart = vehicle_._damage.enableDamage;
  vehicle_.vehicleLife = vehicle_._damage.damageSupported;
}

// The test for contacts comes first because front() needs one, and Suffer divides by their number.
bool Damage::IsCrash(const Collision& collision) const {
  return !collision.contacts.empty() && Length(collision.relativeVelocity) > kHarmlessSpeed &&
         collision.collider.object().tag != kHarmlessTag &&
         &collision.contacts.front().thisCollider->object() != Root().Parent();
}

// Call it only after IsCrash has agreed. An impact at 12 m/s takes a life of 100 to 88.
void Damage::Suffer(const Collision& collision) {
  if (!enableDamageOnStart) return;
  float& life = vehicle_.vehicleLife;
  life = std::max(life - Length(collision.relativeVelocity), kLeastLife);

  Vec3 sum(0);
  for (const ContactPoint& contact : collision.contacts) sum += contact.point;
  ++zorv_sumImpactCount;
  // Kept in local space, since the vehicle moves on before the dent is made.
  zorv_sumImpactPosition +=
      Root().InverseTransformPoint(sum / static_cast<float>(collision.contacts.size()));
  zorv_sumImpactVelocity += Root().InverseTransformDirection(collision.relativeVelocity);
}

void Damage::ApplyDents() {
  Engine& engine = vehicle_.engine();
  if (zorv_sumImpactCount == 0 || engine.time.now - zorv_lastImpactTime < kDentInterval) return;
  // The sums are emptied as they are read, so impacts too weak for a dent are dropped here too and
  // don't add to the next one.
  const auto count = static_cast<float>(std::exchange(zorv_sumImpactCount, 0));
  const Vec3 point = std::exchange(zorv_sumImpactPosition, Vec3(0)) / count;
  const Vec3 velocity = std::exchange(zorv_sumImpactVelocity, Vec3(0)) / count;
  // The shift of up to 0.08 s either way lets the next dent come 0.12 to 0.28 s from now.
  zorv_lastImpactTime = engine.time.now + kDentInterval * engine.random.Range(-0.4f, 0.4f);
  if (LengthSquared(velocity) <= kGlancingSpeed2) return;

  for (size_t i = 0; i < zorv_originalMeshes.size(); ++i) {
    const Ref<MeshRenderer>& part = vehicle_._damage.deformMesh.meshes.at(i);
    if (!part) continue;
    DeformMesh(*part->mesh(), zorv_originalMeshes[i], part->object(), Root().TransformPoint(point),
               Root().TransformDirection(velocity) * kDentPerVelocity);
  }
}

void Damage::DeformMesh(Mesh& mesh, const std::vector<Vertex>& originalMesh,
                        const Object& localTransform, Vec3 contactPoint,
                        Vec3 contactVelocity) const {
  const DeformMeshClass& settings = vehicle_._damage.deformMesh;
  const Ref<Object>& marker = vehicle_._vehiclePhysicStabilizers.centerOfMass;
  const Vec3 centre = marker ? marker->Position() : Body().WorldCenterOfMass();
  // Vertices are stored in the part's own space, so both the push and the contact are brought into
  // it.
  const Vec3 push = localTransform.InverseTransformDirection(
      settings.warpToTheCenter ? Normalized(centre - contactPoint) : contactVelocity);
  const Vec3 contact = localTransform.InverseTransformPoint(contactPoint);
  const float area = GrownBySpeed(settings.areaOfDeformation, vehicle_.KMh);
  const float depth = GrownBySpeed(settings.hitDamage, vehicle_.KMh);
  const auto reached = [&](const Vertex& vertex) {
    return LengthSquared(vertex.position - contact) < area;
  };
  // Leaves an untouched part before its mesh is edited and its normals are recalculated.
  if (std::ranges::none_of(mesh.data().vertices, reached)) return;

  MeshData& data = mesh.Edit();
  for (size_t i = 0; i < data.vertices.size(); ++i) {
    if (!reached(data.vertices[i])) continue;
    Vec3& position = data.vertices[i].position;
    position += push * depth * (1.2f * area - Distance(position, contact)) / area;
    // Measured from the original vertex, so repeated crashes can't stretch a part without end:
    // with hitDamage 0.1, a vertex pushed 0.35 away is brought back to 0.2.
    position = MoveTowards(originalMesh.at(i).position, position, 2 * settings.hitDamage);
  }
  data.RecalculateNormals();
}

}  // namespace boleia
