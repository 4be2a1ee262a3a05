/*
 * Builds the services around the scene and drives them through each frame. Update takes in time
 * and input first, then runs as many fixed physics steps as the clock grants, and then the
 * callbacks of the frame. Draw and EndFrame follow, while Run repeats Update and EndFrame without
 * drawing.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/data.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/platform/process.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui.h"

namespace boleia {

// The engine's references to these are bound only after all of them are built, so a constructor
// here must not reach another service through those references.
struct Engine::Services {
  explicit Services(Engine& engine)
      : prefs(engine.options.saveDir),
        physics(engine),
        graphics(engine),
        audio(engine),
        ui(engine) {}

  Input input;
  Preferences prefs;
  Physics physics;
  Graphics graphics;
  Audio audio;
  Ui ui;
};

std::filesystem::path ProgramDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Engine::Engine(EngineOptions startOptions)
    : options(std::move(startOptions)),
      screen(options.screen),
      random(options.seed),
      scene(*this, time),
      services_(std::make_unique<Services>(*this)),
      input(services_->input),
      prefs(services_->prefs),
      physics(services_->physics),
      graphics(services_->graphics),
      audio(services_->audio),
      ui(services_->ui) {
  TuneAllocator();
  scene.unloaded.Add([this] {
    input.onScreen.ReleaseAll();
    prefs.Flush();  // no frame runs while the next scene is built
  });
}

// Emptied by hand while the services still stand: services_ is declared after the scene and would
// otherwise be destroyed first.
Engine::~Engine() { scene.Clear(); }

void Engine::Update(float realSeconds) {
  time.BeginFrame(realSeconds);
  input.BeginFrame(time.realDelta);
  ui.DeliverPointers();
  scene.RunFirstFrames();
  while (time.BeginStep()) {
    physics.BeginStep();
    scene.Run(Callback::PhysicsStep);
    physics.Simulate(Clock::kStep);
  }
  physics.Interpolate(time.StepFraction());
  scene.Run(Callback::Frame);
  scene.RunTimers();
  scene.Run(Callback::Animate);
  scene.Run(Callback::AfterFrame);
  audio.Update();
}

void Engine::Draw() {
  graphics.DrawView();
  ui.Lay();  // while the rasteriser finishes the view
  graphics.Present();
  ui.Draw();
}

void Engine::EndFrame() {
  scene.EndFrame();
  prefs.Update();
}

void Engine::Run(float seconds, float frameSeconds) {
  // Rounded to whole frames: one second at 1/60 gives 60, and less than half a frame gives none.
  for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
    Update(frameSeconds);
    EndFrame();
  }
}

Data Engine::LoadData(const std::filesystem::path& file) const {
  return Data::Load(options.dataDir / file);
}

}  // namespace boleia
