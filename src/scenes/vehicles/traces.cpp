/*
 * Sets up what a vehicle leaves behind or suffers: smoke, wheel dust, skid marks and dents.
 * Damage, ground particles and skid marks are read straight into the controller, file by file. The
 * looks of the smoke are gathered in a SmokeLooks first, because the particle systems are made
 * from them just once, after the last file. The body and its mounts must exist by then, as the
 * smoke is placed by them and the dentable meshes are taken from the body.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "scenes/vehicles/effects.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

// Data finds these by the type of their second argument, so they cannot be in an unnamed namespace.

static void Convert(const Data& data, DeformMeshClass& group) {
  BOLEIA_SETTING(hitDamage, 0.01f, 1);
  BOLEIA_SETTING(areaOfDeformation, 0.1f, 5);
  BOLEIA_SETTING(warpToTheCenter);
}

static void Convert(const Data& data, VehicleDamageClass& group) {
  BOLEIA_SETTING(enableDamage);
  BOLEIA_SETTING(damageSupported, 1, 2000);
  BOLEIA_SETTING(affectTorque);
  BOLEIA_SETTING(affectVolant);
  BOLEIA_SETTING(deformMesh);
}

static void Convert(const Data& data, ParticleSettings& group) {
  BOLEIA_SETTING(density, 0.1f, 100);
  BOLEIA_SETTING(maxParticles, 1, 500);
  BOLEIA_SETTING(lifetime, 0.1f, 10);
  BOLEIA_SETTING(startSpeed);
  BOLEIA_SETTING(startColor);
  BOLEIA_SETTING(startSize);
  BOLEIA_SETTING(endSize);
  BOLEIA_SETTING(coneAngle, 0, 180);
  BOLEIA_SETTING(box);
  BOLEIA_SETTING(acceleration);
  BOLEIA_SETTING(drag);
  BOLEIA_SETTING(inheritVelocity, 0, 1);
}

static void Convert(const Data& data, DustParticleClass& group) {
  ReadGroundEntry(data, group);
  BOLEIA_SETTING(particleColor);
  BOLEIA_SETTING(criticalVelocity, 0.1f, 200);
}

static void Convert(const Data& data, OtherGroundClass& group) {
  ReadGroundEntry(data, group);
  BOLEIA_SETTING(name);
  BOLEIA_SETTING(continuousMarking);
  BOLEIA_SETTING(color);
  BOLEIA_SETTING(opacity, 0.1f, 1);
}

// The names stand for the enumerators by position, so the two lists must keep the same order.
static void Convert(const Data& data, VehicleSkidMarksClass::SizeEnum& size) {
  size = data.OneOf<VehicleSkidMarksClass::SizeEnum>(
      {"_600", "_1200", "_2400", "_4800", "_7200", "_9600"});
}

static void Convert(const Data& data, VehicleSkidMarksClass& group) {
  BOLEIA_SETTING(enableSkidMarks);
  BOLEIA_SETTING(maxTrailLength);
  BOLEIA_SETTING(standardBrandWidth, 0.1f, 6);
  BOLEIA_SETTING(sensibility, 1, 10);
  BOLEIA_SETTING(forwordSensibility, 0.1f, 2);
  BOLEIA_SETTING(standardOpacity, 0.1f, 1);
  BOLEIA_SETTING(groundDistance, 0.001f, 0.2f);
  BOLEIA_SETTING(standardColor);
  BOLEIA_SETTING(otherGround);
  BOLEIA_SETTING(normalMapIntensity, 0, 1);
  BOLEIA_SETTING(smoothness, 0, 1);
  BOLEIA_SETTING(metallic, 0, 1);
}

namespace {

// Holds the merged smoke settings until there are objects to give them to. The default threshold
// is taken from ExhaustSmokeClass, so that the number is kept in one place.
struct SmokeLooks {
  bool enableParticles = true;
  float criticalVelocity = ExhaustSmokeClass().criticalVelocity;
  ParticleSettings exhaustSmoke, damageSmoke, wheelDustParticle;
};

// The parameters must be called `data` and `group`, since BOLEIA_SETTING uses both names.
void ReadSmoke(const Data& data, SmokeLooks& group) {
  BOLEIA_SETTING(enableParticles);
  BOLEIA_SETTING(criticalVelocity, 5, 100);
  BOLEIA_SETTING(exhaustSmoke);
  BOLEIA_SETTING(damageSmoke);
  BOLEIA_SETTING(wheelDustParticle);
}

// The field names, underscore included, are the names of the file's top-level tables.
void ReadTraces(const Data& data, ZorvVehicleController& group) {
  BOLEIA_SETTING(_damage);
  BOLEIA_SETTING(_groundParticles);
  BOLEIA_SETTING(_skidMarks);
}

void AddSmoke(const Vehicle& vehicle, const SmokeLooks& looks) {
  // Turns the forward axis to point up. The second direction cannot be kUp as well, since two
  // parallel directions would leave the roll undefined.
  const Quat upwards = LookRotation(kUp, -kForward);
  const VehicleMounts& mounts = vehicle.body.model->mounts;
  // Hangs a particle system on the body, so that it moves with the vehicle, and returns a
  // reference to the component rather than to its object.
  const auto add = [&](std::string name, const Pose& pose, const ParticleSettings& look) {
    Object& object = vehicle.body.root->AddChild(std::move(name), pose.position, pose.rotation);
    return Ref(object.Add<ParticleSystem>(look));
  };
  VehicleParticlesClass& particles = vehicle.controller->_particles;
  particles.enableParticles = looks.enableParticles;
  for (const Pose& pipe : mounts.exhausts) {
    // Each pipe has a particle system of its own, but they share one look and one threshold.
    particles.exhaustSmoke.push_back(
        {add("ExhaustSmoke", pipe, looks.exhaustSmoke), looks.criticalVelocity});
  }
  // Out of the grille, on the side away from the driver's view.
  const Vec3 grille{mounts.cab.max.x * 0.35f, mounts.eye.y * 0.55f, mounts.bumper.z - 0.1f};
  particles.damageSmoke = {add("DamageSmoke", {grille, upwards}, looks.damageSmoke)};
  // Kept by the controller and called later, so it copies the look and the rotation: references
  // would dangle once AddVehicleTraces returns. The dust is added to the scene, not to the
  // vehicle.
  vehicle.controller->wheelDustParticle = [look = looks.wheelDustParticle,
                                           upwards](Scene& scene) -> Object& {
    return scene.Add("WheelDust", {}, upwards).Add<ParticleSystem>(look).object();
  };
}

void ListDentable(const Vehicle& vehicle) {
  const VehicleBody& body = vehicle.body;
  std::vector<Object*> parts{body.paint, body.trim,     body.chrome,
                             body.glass, body.interior, body.lettering};
  parts.insert(parts.end(), body.lamps.begin(), body.lamps.end());
  // A mirror's glass dents with its black backing, which would otherwise hide it.
  parts.insert(parts.end(), body.mirrors.begin(), body.mirrors.end());
  // Every part listed must exist and have a MeshRenderer. The list is appended to, so this runs
  // once for a vehicle.
  for (const Object* part : parts) {
    vehicle.controller->_damage.deformMesh.meshes.push_back(part->Require<MeshRenderer>());
  }
}

}  // namespace

void AddVehicleTraces(const Vehicle& vehicle, const Tuning& tuning) {
  SmokeLooks looks;
  for (const Data& file : tuning) {
    ReadTraces(file, *vehicle.controller);
    if (file.Has("_particles")) ReadSmoke(file["_particles"], looks);
  }
  // Waits for the last file, or each file would add another set of particle systems.
  AddSmoke(vehicle, looks);
  ListDentable(vehicle);
  vehicle.controller->skidMarksShader = Shader::Transparent;
}

}  // namespace boleia
