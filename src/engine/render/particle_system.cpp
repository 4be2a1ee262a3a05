/*
 * Emits, moves and draws short-lived puffs. After each frame the living particles advance, new
 * ones are spawned for the time that passed, and the bounds are taken from their centres; ShapeFor
 * later turns them into quads for a given eye. Age runs from 0 to 1 whatever the lifetime, and
 * drives both size and fading. Stopping ends the emission but lets living particles finish, while
 * disabling drops them at once.
 */
#include "engine/render/particle_system.h"

#include "engine/engine.h"
#include "engine/render/noise_textures.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace boleia {
namespace {

// An emitter that moves faster than this was put somewhere else, metres a second.
constexpr float kTeleportSpeed = 150;

// Sampled as lettering is: the driver compiles a shader for each way of sampling, and a soft puff
// looks the same with smaller levels as without.
struct Puffs {
  std::shared_ptr<Material> material =
      MakeMaterial({.shader = Shader::Transparent,
                    .texture = MakeTexture(PuffPicture(), {.repeat = false}),
                    .twoSided = true});
};

}  // namespace

void ParticleSystem::OnCreate() {
  particles_.reserve(maxParticles);
  if (!material) material = engine().Shared<Puffs>().material;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Otherwise the first frame would spread particles along the way from wherever the object was
  // when last enabled.
  lastPosition_ = object().Position();
  // A generator of its own: smoke must not change what happens in the game.
  random_ = Random(std::hash<std::string>()(object().Path()) + engine().time.frame);
  // Keeps a Play() that came before enabling.
  playing_ |= playOnEnable;
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  particles_.clear();
  bounds_ = {};
  playing_ = false;
}

void ParticleSystem::Play() { SetPlaying(true); }

void ParticleSystem::Stop() { SetPlaying(false); }

void ParticleSystem::SetPlaying(bool playing) {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) {
    system->playing_ = playing;
  }
}

void ParticleSystem::Spawn(Vec3 origin, Vec3 emitterVelocity) {
  if (std::ssize(particles_) >= maxParticles) return;
  const auto varied = [&] { return 1 + random_.Range(-variation, variation); };
  const Vec3 within{random_.Value(), random_.Value(), random_.Value()};
  const Quat roll = AngleAxis(random_.Range(0, 360), kForward);
  // The root spreads directions evenly over the cone: a quarter of them fall within half the
  // angle, which is about a quarter of its area. Without it they would crowd the axis.
  const Vec3 direction = roll * AngleAxis(coneAngle * std::sqrt(random_.Value()), kUp) * kForward;
  const Quat rotation = object().Rotation();
  particles_.push_back(
      {.position = origin + rotation * ((within - 0.5f) * box),
       .velocity = rotation * direction * startSpeed * varied() + emitterVelocity * inheritVelocity,
       .color = startColor,
       .age = 0,
       .ageing = 1 / std::max(lifetime * varied(), 0.001f),
       .scale = varied(),
       .angle = random_.Range(0, 2 * kPi)});
}

void ParticleSystem::Advance(float seconds) {
  // Without the floor, a long frame with strong drag would turn the velocity round: a drag of 3
  // over half a second gives -0.5.
  const float kept = std::max(1 - drag * seconds, 0.0f);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept + acceleration * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += particle.ageing * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleSystem::OnAfterFrame() {
  const bool emitting = playing_ && emissionEnabled && emissionRate > 0;
  const Vec3 position = object().Position();
  // Updated ahead of the early return, so an emitter that moved while idle does not leave a trail
  // when it starts.
  Vec3 from = std::exchange(lastPosition_, position);
  const float seconds = engine().time.delta;
  if (seconds <= 0 || (!emitting && particles_.empty())) return;
  Advance(seconds);

  // At 60 frames a second the limit is 2.5 metres a frame. Beyond it, particles start at the new
  // place with no inherited speed.
  if (Distance(from, position) > kTeleportSpeed * seconds) from = position;
  // The fraction carries over: 30 a second at 60 frames a second owes 0.5 a frame and spawns on
  // every second one. The cap bounds the loop after a long frame.
  owed_ = emitting ? std::min<float>(owed_ + emissionRate * density * seconds, maxParticles) : 0;
  for (; owed_ >= 1; --owed_) {
    // A random point on the path since the last frame, so a fast emitter leaves a trail and not
    // clumps.
    Spawn(Lerp(from, position, random_.Value()), (position - from) / seconds);
  }

  Bounds centres;
  for (const Particle& particle : particles_) centres.Add(particle.position);
  // Whole size and stretch, where ShapeFor uses half of each; the rest leaves room for variation.
  const float margin = std::max(startSize, endSize) + startSpeed * stretch;
  bounds_ = {centres.min - margin, centres.max + margin};
  BoundsChanged();
}

Renderer::Shape ParticleSystem::ShapeFor(const Pose& eye) {
  MeshData& mesh = mesh_.Edit();
  mesh.vertices.clear();
  mesh.indices.clear();
  const Vec3 eyeRight = eye.rotation * kRight, eyeUp = eye.rotation * kUp;
  for (const Particle& particle : particles_) {
    const float radius = Lerp(startSize, endSize, particle.age) * particle.scale / 2;
    const Vec3 away = particle.position - eye.position;
    // One that is about to fill the screen would cost a lot and hide the road.
    const float opacity = std::min({fadeIn > 0 ? particle.age / fadeIn : 1,
                                    fadeOut > 0 ? (1 - particle.age) / fadeOut : 1,
                                    InverseLerp(radius * 2.5f, radius * 6, Length(away))});
    // A particle 1 metre across has a radius of 0.5: it is gone at 1.25 metres from the eye and
    // clear of this fade at 3. With a fadeIn, one of age 0 is skipped too.
    if (opacity <= 0) continue;
    const float cos = std::cos(particle.angle) * radius, sin = std::sin(particle.angle) * radius;
    Vec3 right = eyeRight * cos + eyeUp * sin, up = eyeUp * cos - eyeRight * sin;
    if (stretch > 0) {
      // At right angles to both the motion and the line of sight, so the streak lies along its
      // path and still shows the eye its full width.
      right = Normalized(Cross(particle.velocity, away)) * radius;
      up = particle.velocity * (stretch / 2) + Normalized(particle.velocity) * radius;
    }
    const Color color = particle.color.WithAlpha(particle.color.a * opacity);
    AddSprite(mesh, {.position = particle.position, .normal = kUp, .color = color}, right, up);
  }
  return {&mesh_, true};
}

}  // namespace boleia
