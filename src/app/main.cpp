// boleia: the game, in a window.
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "engine/core/size_text.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/ui/ui.h"
#include "scenes/catalog.h"

namespace boleia {
namespace {

constexpr const char* kTitle = "Boleia";

struct Arguments {
  // Online stays unset unless --online or --offline is given, which keeps "not said" apart from
  // either answer.
  EngineOptions engine{.online = std::nullopt, .interactive = true};
  std::optional<std::string> window;
  std::string scene = kFirstScene;
};

// The options write straight into `arguments` when the command line is parsed, after this has
// returned, so it must outlive the parsing.
void Declare(CLI::App& app, Arguments& arguments) {
  EngineOptions& engine = arguments.engine;
  app.set_version_flag("--version", "boleia " BOLEIA_VERSION);
  app.add_option("--window", arguments.window, "Play in a window of this size, not full screen")
      ->type_name("WxH");
  app.add_option("--scene", arguments.scene, "Start in this scene")->type_name("NAME");
  app.add_option("--save", engine.saveDir, "Keep the save in this folder")->type_name("DIR");
  app.add_option("--data", engine.dataDir, "Read the game's data from here")->type_name("DIR");
  app.add_flag("--touch", engine.touchScreen, "Start with the on-screen wheel and pedals");
  CLI::Option* online = app.add_flag_callback(
      "--online", [&] { engine.online = true; }, "Behave as if there were a network");
  app.add_flag_callback(
         "--offline", [&] { engine.online = false; }, "Behave as if there were none")
      ->excludes(online);
}

// Checks against the names registered so far, so the game must be installed first. An unknown name
// throws, and main prints the message with the list of scenes.
void RequireScene(const Scene& scene, const std::string& name) {
  const std::vector<std::string> names = scene.RegisteredNames();
  if (std::ranges::find(names, name) != names.end()) return;
  throw std::runtime_error("there is no scene '" + name + "'; try " +
                           CLI::detail::join(names, ", "));
}

void Play(Arguments arguments) {
  std::optional<Size> size;
  if (arguments.window) size = ParseSize(*arguments.window);
  // Made before the engine, which needs its pixel size and touch screen, and therefore destroyed
  // after it.
  Window window(kTitle, size);

  EngineOptions& options = arguments.engine;
  if (options.saveDir.empty()) options.saveDir = UserSaveDir("boleia");
  options.picturesDir = UserPicturesDir();
  options.screen = window.PixelSize();
  // Either source is enough: --touch turns the controls on without a touch screen, and a touch
  // screen does so without the flag.
  options.touchScreen |= window.HasTouchScreen();
  options.seed = std::random_device()();

  Engine engine(options);
  InstallGame(engine);
  RequireScene(engine.scene, arguments.scene);
  // Added before LoadNow so that the first load is covered too. The window's own loop is not
  // running yet, so each loading picture has to be presented here.
  engine.scene.loadProgress.Add([&](float progress) {
    engine.ui.DrawLoadingScreen(progress);
    window.Present();
  });
  engine.scene.LoadNow(arguments.scene);
  window.Run(engine);
}

}  // namespace
}  // namespace boleia

// The try covers the whole body, so an exception from setting up or playing ends as one line on
// stderr and exit code 1. CLI11_PARSE itself returns from main for --help, --version and bad
// arguments.
int main(int argc, char** argv) try {
  CLI::App app("Boleia: drive a truck, haul freight, earn reais.", "boleia");
  boleia::Arguments arguments;
  boleia::Declare(app, arguments);
  CLI11_PARSE(app, argc, argv);
  boleia::Play(arguments);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "boleia: " << error.what() << '\n';
  return 1;
}
