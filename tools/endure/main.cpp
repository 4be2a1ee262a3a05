// boleia-endure: tries to break the game.
#include <CLI/CLI.hpp>
#include <iostream>

#include "endure/checks.h"

namespace boleia::endure {
namespace {

struct Check {
  const char* name;
  const char* description;
  // Used when the command line gives no COUNT.
  int count;
  bool (*passes)(const Run&);
};

constexpr Check kChecks[] = {
    {"random", "Play at random for COUNT minutes of game time", 60, PlayAtRandom},
    {"memory", "Load COUNT scenes and watch the memory", 50, LoadScenes},
    {"kills", "Kill the game COUNT times and see what its save lost", 200, KillAtRandom},
    {"window", "Resize, minimise and leave a real window with controls held", 1, InterruptWindow},
    {"data", "Start with COUNT spoilt data files", 300, MutateData},
    {"saves", "Start with COUNT spoilt saves", 60, MutateSaves},
    {"pictures", "Open COUNT spoilt pictures", 20000, MutatePictures},
};

}  // namespace
}  // namespace boleia::endure

int main(int argc, char** argv) try {
  using namespace boleia::endure;
  CLI::App app("Tries to break Boleia; see docs/testing.md.", "boleia-endure");
  // Each line comes out as it is finished, even into a pipe or a file, so a long check can be
  // followed.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Run run;
  bool passed = true;
  app.add_option("--seed", run.seed, "Of the first try");
  app.add_option("--jobs", run.jobs, "Trials side by side, for random, data and saves")
      ->check(CLI::PositiveNumber);
  app.add_flag("--verbose", run.verbose, "Show every move and the game's log");
  // Options may then also follow the check's name, as in "kills 1 --seed 7". This must come before
  // the subcommands are added, as they inherit the setting when they are made.
  app.require_subcommand(1)->fallthrough();
  for (const Check& check : kChecks) {
    CLI::App* command = app.add_subcommand(check.name, check.description);
    command->add_option("COUNT", run.count)->check(CLI::PositiveNumber);
    command->callback([&] {
      // Zero can only mean that no COUNT was given, since a typed 0 is refused by the check on the
      // option.
      if (run.count == 0) run.count = check.count;
      passed = check.passes(run);
    });
  }
  // The chosen check runs inside this line, from its callback. A mistake in the arguments, or a
  // call for help, returns from main here.
  CLI11_PARSE(app, argc, argv);
  return passed ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "boleia-endure: " << error.what() << '\n';
  return 1;
}
