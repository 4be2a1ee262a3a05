// Smoke, dust, spray and rain: sprites thrown along the object's z axis, which then live in the
// world. Without a material they are soft puffs that take the scene's light.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace boleia {

// Copy these to make another emitter of the same kind.
struct ParticleSettings {
  bool playOnEnable = true;
  bool emissionEnabled = true;
  float emissionRate = 10;  // a second
  float density = 1;        // particles for each one that the rate asks for
  int maxParticles = 200;
  float lifetime = 2;
  float startSpeed = 1;
  Color startColor = kWhite;
  float startSize = 0.3f;  // metres across
  float endSize = 1;
  float variation = 0.3f;     // of lifetime, speed and size, either way
  float coneAngle = 15;       // degrees off the z axis
  Vec3 box{0};                // the size of the space that they start in
  Vec3 acceleration{0};       // in the world: gravity, lift, wind
  float drag = 0;             // share of the speed lost in a second
  float inheritVelocity = 0;  // share of the emitter's own
  float fadeIn = 0.1f;        // shares of the lifetime
  float fadeOut = 0.7f;
  float stretch = 0;  // above 0, a streak as long as this many seconds of travel: rain
};

class ParticleSystem : public Renderer, public ParticleSettings {
 public:
  explicit ParticleSystem(const ParticleSettings& settings = {}) : ParticleSettings(settings) {}

  // Both reach the systems on child objects too. Living particles outlast Stop.
  void Play();
  void Stop();
  bool Playing() const { return playing_; }
  size_t ParticleCount() const { return particles_.size(); }
  Bounds WorldBounds() const override { return bounds_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float age;  // 0..1
    float ageing;
    float scale;
    float angle;
  };

  Shape ShapeFor(const Pose& eye) override;
  void SetPlaying(bool playing);
  void Spawn(Vec3 origin, Vec3 emitterVelocity);
  void Advance(float seconds);

  std::vector<Particle> particles_;
  Mesh mesh_;
  Bounds bounds_;
  Random random_;
  Vec3 lastPosition_;
  float owed_ = 0;
  bool playing_ = false;
};

}  // namespace boleia
