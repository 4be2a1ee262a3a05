// The engine: the scene, the services around it, and the frame that drives them all.
// Include a service's own header to use it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace boleia {

class Audio;
class Data;
class Graphics;
class Input;
class Physics;
class Preferences;
class Ui;

// Where the running program is, with data/ beside it.
std::filesystem::path ProgramDir();

struct EngineOptions {
  std::filesystem::path dataDir = ProgramDir() / "data";
  std::filesystem::path saveDir;      // empty: nothing is stored
  std::filesystem::path picturesDir;  // what the gallery offers
  Size screen{1280, 720};
  uint64_t seed = 1;
  bool touchScreen = false;
  std::optional<bool> online = true;  // empty: ask the system
  // A person is playing, so use the sound device and the desktop. Otherwise sound and pictures
  // go to memory, and only when asked for.
  bool interactive = false;
};

class Engine {
  struct Services;
  // Declared first: services read these as they start.
 public:
  const EngineOptions options;
  Size screen;  // of the window, in pixels
  Clock time;
  Random random;
  Scene scene;

 private:
  std::unique_ptr<Services> services_;

 public:
  Input& input;
  Preferences& prefs;
  Physics& physics;
  Graphics& graphics;
  Audio& audio;
  Ui& ui;
  bool quitRequested = false;

  explicit Engine(EngineOptions options = {});
  ~Engine();

  // One frame is Update, then Draw if anyone is looking, then EndFrame.
  void Update(float realSeconds);
  void Draw();
  void EndFrame();
  // Frames that nobody sees.
  void Run(float seconds, float frameSeconds = 1.0f / 60);

  // A file of the data folder: "vehicles/base.toml".
  Data LoadData(const std::filesystem::path& file) const;

  // The one T of this engine, made on first use from (Engine&) or from nothing. For what outlives
  // scenes, in place of a global.
  template <class T>
  T& Shared() {
    std::shared_ptr<void>& slot = shared_[typeid(T)];
    if (!slot) {
      if constexpr (std::is_constructible_v<T, Engine&>) {
        slot = std::make_shared<T>(*this);
      } else {
        slot = std::make_shared<T>();
      }
    }
    return *static_cast<T*>(slot.get());
  }
  // The same, for what must not outlive it.
  template <class T>
  std::shared_ptr<T> SharedPtr() {
    Shared<T>();
    return std::static_pointer_cast<T>(shared_.at(typeid(T)));
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> shared_;
};

}  // namespace boleia
