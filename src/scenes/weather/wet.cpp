/*
 * Makes the things that rain brings and ties each to the active state of an object, so that
 * switching a parent on or off is all the weather has to do. The streaks follow the camera frame
 * by frame, the drops draw their pictures the first time they are enabled, and the roads' shine is
 * one value in the graphics environment. No function here knows the weather's mode.
 */
#include "scenes/weather/wet.h"

#include "art/sounds/ambience.h"
#include "art/weather/rain.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "road/ambient.h"

namespace boleia::weather {
namespace {

constexpr float kFallSpeed = 13;       // m/s
// Against a fall of 13 m/s, this leans the column about 40 degrees from upright.
constexpr float kMostSlant = 11;       // m/s of the viewer's own speed that slants the rain
constexpr float kDropTiles = 2.6f;     // a metre
constexpr float kDropsSeenWithin = 4;  // m

// Keeps the column of streaks round the camera, sliding down and leaning into its motion.
class Rainfall : public Component {
 public:
  void OnAfterFrame() override {
    const Camera* camera = engine().graphics.MainCamera();
    const float delta = engine().time.delta;
    if (!camera) return;
    const Vec3 eye = camera->object().Position();
    // A frame with no elapsed time would divide by zero below, so the slant is kept from the frame
    // before.
    if (delta > 0) {
      // Half the viewer's level speed goes into the slant: 10 m/s gives 5, and the limit of 11 is
      // met at 22. Climbing and dropping are left out.
      const Vec3 velocity = ProjectOnPlane(eye - lastEye_, kUp) / (2 * delta);
      // The limit also holds down the huge speed that a sudden jump of the camera would give, and
      // the blend eases in what is left, by 6% in a frame of 0.02 s.
      slant_ = Lerp(slant_, MoveTowards({}, velocity, kMostSlant), 3 * delta);
    }
    lastEye_ = eye;
    // Points to where the rain comes from: up, and forward into the motion.
    const Vec3 source = kUp * kFallSpeed + slant_;
    // Wrapped so that the column never slides further than one period. The mesh must repeat itself
    // at kRainPeriod along its length, or the jump back would show. Standing still, it slides 0.26
    // m in a frame of 0.02 s.
    fallen_ = Repeat(fallen_ + Length(source) * delta, kRainPeriod);
    object().SetPose({eye - Normalized(source) * fallen_, FromToRotation(kUp, source)});
  }

 private:
  Vec3 lastEye_, slant_;
  float fallen_ = 0;
};

// Makes the pictures of the drops when the glass first gets wet, so that a dry drive doesn't hold
// them.
class Drops : public Component {
 public:
  // Set this before the pane is first enabled: the pictures are made from it once, and a later
  // change has no effect on them.
  int count = 0;

  void OnEnable() override {
    TextureVideo& video = object().Require<TextureVideo>();
    if (!video.frames.empty()) return;
    for (int frame = 0; frame < kDropFrames; ++frame) {
      video.frames.push_back(MakeTexture(MakeDrops(frame, count), kDropOptions));
    }
  }

  static constexpr TextureOptions kDropOptions{.mipmaps = false};
};

// The wetness is a single value for the whole scene, so let one object at a time carry this.
class WetRoads : public Component {
 public:
  void OnEnable() override { engine().graphics.environment.wetness = 1; }
  void OnDisable() override { engine().graphics.environment.wetness = 0; }
};

}  // namespace

// The streaks go on a child, because Rainfall moves its own object, and the sound on the parent.
// Both follow the parent's active state.
void AddRainfall(Object& parent) {
  Object& column = parent.AddChild("Particula_Chuva");
  column.Add<MeshRenderer>(MakeMesh(MakeRainColumn(), Mesh::Usage::DrawOnly),
                           MakeMaterial({.shader = Shader::UnlitTransparent,
                                         .color = Color::Hex(0xC4D2E2, 0.8f),
                                         .twoSided = true}));
  column.Add<Rainfall>();

  AudioSource& sound = parent.Add<AudioSource>();
  sound.clip = sounds::Rainfall();
  sound.loop = sound.playOnEnable = true;
  sound.spatialBlend = 0;
}

Object& AddDrops(Object& parent, const char* name, const VehicleModel& model, int drops) {
  Object& pane = parent.AddChild(name);
  pane.Add<TextureVideo>().framesPerSecond = 6;
  pane.Add<Drops>().count = drops;
  // Until then, one clear pixel stands in, drawn the same way.
  const Material glass{.shader = Shader::UnlitTransparent,
                       .color = Color::Hex(0xC9D6E4, 0.75f),
                       .texture = MakeTexture(Picture(1, 1, kClear), Drops::kDropOptions),
                       .tiling = Vec2(kDropTiles),
                       .order = 1};
  // At 2.6 tiles a metre, a tile with its `drops` is about 0.38 m wide. Past kDropsSeenWithin the
  // pane isn't drawn.
  pane.Add<MeshRenderer>(MakeMesh(model.windscreen), MakeMaterial(glass))
      .SetDrawDistance(kDropsSeenWithin);
  return pane;
}

// One emitter behind each end of the last axle, a wheel's radius back, facing the rear. The model
// needs at least one axle.
Object& AddSpray(Object& parent, const VehicleModel& model) {
  Object& spray = parent.AddChild("InteriorAgua");
  const Axle& axle = model.axles.back();
  for (const float side : {-0.5f, 0.5f}) {
    // At 22 a second living 0.6 s, about 13 particles are in the air at once, under the limit of
    // 20.
    spray.AddChild("Spray", {side * axle.track, 0.25f, axle.z - axle.radius}, Euler(-20, 180, 0))
        .Add<ParticleSystem>(ParticleSettings{.emissionRate = 22,
                                              .maxParticles = 20,
                                              .lifetime = 0.6f,
                                              .startSpeed = 2.5f,
                                              .startColor = kWhite.WithAlpha(0.32f),
                                              .startSize = 0.5f,
                                              .endSize = 1.7f,
                                              .drag = 1,
                                              .inheritVelocity = 0.8f});
  }
  return spray;
}

void WetRoadsWhileActive(Object& object) { object.Add<WetRoads>(); }

}  // namespace boleia::weather
