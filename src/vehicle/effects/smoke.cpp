/*
 * Switches the vehicle's particle systems on and off to match its state. DisableParticles runs
 * first: it leaves the systems with emission off and makes a dust emitter for each pair of wheel
 * and ground entry. ParticlesEmitter then decides, call by call, which of them emit, from the
 * vehicle's life, engine, speed and the ground under its wheels.
 */
#include "vehicle/effects/smoke.h"

#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "vehicle/stages/ground.h"

namespace boleia {
namespace {

constexpr float kIdleExhaustSpeed = 1.5f;  // m/s
// Shares of the vehicle's life.
constexpr float kSmokesBelow = 0.5f;
constexpr float kSmokesThicklyBelow = 0.3f;

// A system that plays with emission off shows nothing new, so it can be started early and
// controlled by emissionEnabled alone.
void Prepare(ParticleSystem& system, bool playOnEnable) {
  system.playOnEnable = playOnEnable;
  system.emissionRate = 1;
  system.emissionEnabled = false;
}

}  // namespace

void Smoke::DisableParticles() {
  const VehicleParticlesClass& particles = vehicle_._particles;
  // Read once, so a later change of the setting has no effect. The systems are prepared even when
  // it is false, which keeps them from emitting.
  enableParticlesOnStart = particles.enableParticles;
  for (const Ref<ParticleSystem>& smoke : particles.damageSmoke) {
    if (!smoke) continue;
    Prepare(*smoke, false);
    smoke->Stop();
  }
  for (const ExhaustSmokeClass& pipe : particles.exhaustSmoke) {
    if (!pipe.smoke) continue;
    Prepare(*pipe.smoke, true);
    pipe.smoke->startSpeed = kIdleExhaustSpeed;
    // Started here because EmitExhaust changes emission and speed but does not call Play.
    pipe.smoke->Play();
  }
  if (!vehicle_.wheelDustParticle) return;
  for (DustParticleClass& dust : vehicle_._groundParticles) AddDustEmitters(dust);
}

// Emitters are added in the order of wheelColliderList, and RaiseDust relies on that to find a
// wheel's emitter by index.
void Smoke::AddDustEmitters(DustParticleClass& dust) const {
  const Color color = dust.particleColor;
  for (const Ref<WheelCollider>& wheel : vehicle_.wheelColliderList) {
    Object& made = vehicle_.engine().scene.Instantiate(vehicle_.wheelDustParticle);
    made.SetParent(&wheel->object(), Object::Keep::Local);
    made.SetLocalPosition({0, -wheel->radius, 0});
    auto& emitter = made.Require<ParticleSystem>();
    // It must play again after the vehicle has been switched off for being far away.
    Prepare(emitter, true);
    // A colour with zero alpha would give invisible dust, so it is made opaque.
    emitter.startColor = color.a == 0 ? color.WithAlpha(1) : color;
    emitter.Play();
    dust.wheelDustList.push_back(emitter);
  }
}

void Smoke::ParticlesEmitter() {
  if (enableParticlesOnStart) {
    EmitDamageSmoke();
    EmitExhaust();
  }
  // Dust does not depend on enableParticlesOnStart.
  RaiseDust();
}

void Smoke::EmitDamageSmoke() const {
  if (!vehicle_._damage.enableDamage) return;
  const float life = vehicle_.LifeShare();
  for (const Ref<ParticleSystem>& smoke : vehicle_._particles.damageSmoke) {
    if (!smoke) continue;
    smoke->emissionEnabled = life < kSmokesBelow;
    // At a life share of 0.4 the smoke is thin, with a rate of 1; at 0.3 or less the rate is 50.
    smoke->emissionRate = life > kSmokesThicklyBelow ? 1 : 50;
    if (smoke->emissionEnabled && !smoke->Playing()) smoke->Play();
  }
}

void Smoke::EmitExhaust() const {
  // With a pedal pressed at 50 km/h, the smoke leaves at 2.5 + 5 = 7.5.
  const float speed = PedalsReleased() ? kIdleExhaustSpeed : 2.5f + 0.1f * vehicle_.KMh;
  for (const ExhaustSmokeClass& pipe : vehicle_._particles.exhaustSmoke) {
    if (!pipe.smoke) continue;
    pipe.smoke->emissionEnabled =
        vehicle_.theEngineIsRunning && vehicle_.KMh < pipe.criticalVelocity;
    if (pipe.smoke->emissionEnabled) pipe.smoke->startSpeed = speed;
  }
}

void Smoke::RaiseDust() const {
  for (size_t i = 0; i < vehicle_.wheelColliderList.size(); ++i) {
    const WheelHit hit = vehicle_.wheelColliderList[i]->GroundHit();
    const Ground ground(vehicle_, hit);
    for (const DustParticleClass& dust : vehicle_._groundParticles) {
      if (dust.wheelDustList.empty()) continue;
      ParticleSystem& emitter = *dust.wheelDustList[i];
      // Without a contact there is no point to move to, so the emitter stays where it last was on
      // its wheel.
      if (hit.collider) emitter.object().SetPosition(hit.point);
      emitter.emissionEnabled = vehicle_.KMh > dust.criticalVelocity && ground.Is(dust);
    }
  }
}

}  // namespace boleia
