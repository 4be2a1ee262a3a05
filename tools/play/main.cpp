// boleia-play: plays the game from a script, with no window and no sound device.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "engine/core/size_text.h"
#include "play/commands.h"
#include "play/player.h"
#include "play/temp_dir.h"

namespace boleia {
namespace {

// Declare binds the options straight to these fields. `size` and `offline` are kept as typed until
// Play turns them into the engine's own options.
struct Arguments {
  EngineOptions engine;
  std::string size = "1280x720";
  std::filesystem::path script;
  bool offline = false;
};

void Declare(CLI::App& app, Arguments& arguments) {
  EngineOptions& engine = arguments.engine;
  app.add_option("--save", engine.saveDir, "The save's folder; otherwise a temporary one");
  app.add_option("--data", engine.dataDir, "The game's data folder");
  app.add_option("--pictures", engine.picturesDir, "What the gallery offers");
  app.add_option("--size", arguments.size, "Of the screen")->type_name("WxH");
  app.add_option("--seed", engine.seed, "Of the random numbers");
  app.add_flag("--touch", engine.touchScreen, "As on a touch screen");
  app.add_flag("--offline", arguments.offline, "As with no network");
  app.add_option("script", arguments.script, "One command a line; otherwise standard input")
      ->check(CLI::ExistingFile);
}

bool Play(Arguments arguments) {
  bool sceneError = false;
  // Set up before the Player, so that scene errors logged during its construction count too.
  const LogTap tap([&](LogLevel level, auto) { sceneError |= level == LogLevel::SceneError; });
  // Declared before the Player and so destroyed after it: the temporary folder outlasts the game
  // that saves into it.
  std::optional<TempDir> temporarySave;
  if (arguments.engine.saveDir.empty()) arguments.engine.saveDir = temporarySave.emplace().path;
  arguments.engine.screen = ParseSize(arguments.size);
  arguments.engine.online = !arguments.offline;

  Player player(arguments.engine);
  std::ifstream file(arguments.script);
  // A script file stops at its first failure, while standard input goes on, so whoever types or
  // pipes commands can react to the answer.
  const bool ok = arguments.script.empty() ? RunScript(player, std::cin, std::cout, OnFailure::GoOn)
                                           : RunScript(player, file, std::cout, OnFailure::Stop);
  // A scene error fails the run even if every command succeeded.
  return ok && !sceneError;
}

}  // namespace
}  // namespace boleia

int main(int argc, char** argv) try {
  CLI::App app("Plays Boleia from a script; see docs/scripted-player.md.", "boleia-play");
  boleia::Arguments arguments;
  boleia::Declare(app, arguments);
  // Returns from main by itself after --help or a bad argument, so no game is started then.
  CLI11_PARSE(app, argc, argv);
  return boleia::Play(arguments) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "boleia-play: " << error.what() << '\n';
  return 1;
}
