// The check that needs an X display of its own and xdotool: real keys and a real mouse.
#include <fmt/format.h>

#include "endure/trial.h"
#include "engine/platform/window.h"
#include "play/health.h"
#include "play/player.h"
#include "vehicle/vehicle_controller.h"

namespace boleia::endure {
namespace {

// The window's title and also what xdotool searches for, so the two cannot drift apart.
constexpr const char* kTitle = "BoleiaEndure";

struct Interruption {
  const char* name;
  const char* away;  // for xdotool; %1 is the game's window
  const char* back;
};

constexpr Interruption kInterruptions[] = {
    {"resized", "windowsize %1 1000 420", "windowsize %1 854 480"},
    {"out of focus", "search --maxdepth 0 --name '' windowfocus", "windowfocus %1"},
    {"minimised", "windowminimize %1 sleep 0.3 windowunmap %1", "windowmap --sync %1"},
};

class EggTimer : public Component {
 public:
  double until = 0;

  // Set on every frame, so the request stays off until the time is reached.
  void OnFrame() override { engine().quitRequested = engine().time.realNow >= until; }
};

class Desk {
 public:
  explicit Desk(bool touch) : player_("drive-1", {.touchScreen = touch, .interactive = true}) {
    Do("windowmove %1 0 0 windowfocus %1");
    Do(MoveTo("Lugares/Garagem") + " click 1");
  }

  // Lets go while the game is away, where it may never hear of it.
  std::string Interrupt(const Interruption& interruption) {
    const bool touch = player_.engine.options.touchScreen;
    Do("windowfocus %1");
    // Window 0 sends the keys to whatever has the focus, as a keyboard does, and not to the window
    // that was found.
    Do(touch ? MoveTo("ZorvButtonUp") + " mousedown 1" : "keydown --window 0 w+a");
    // Without this, a press that never arrived would pass as one that was let go.
    if (player_.Vehicle()->verticalInput <= 0) throw Fault("the throttle was never pressed");
    Do(interruption.away);
    Do(touch ? "mouseup 1" : "keyup --window 0 w+a");
    Do(interruption.back);
    // The last command gave the game a second after its return, time enough to notice.
    RequireNothingHeld(player_);
    RequireSound(player_);
    return "let go";
  }

 private:
  std::string MoveTo(const std::string& widget) {
    const Size at(player_.PointOn(widget));
    // The game counts y from the bottom and X from the top: on a screen 480 high, a y of 100
    // becomes 380.
    return fmt::format("mousemove --window %1 {} {}", at.x, player_.engine.screen.y - at.y);
  }

  // Then the game runs for a second.
  void Do(const std::string& commands) {
    // The search comes first because it fills in the %1 of the commands after it. The game stands
    // still while they run, and meets their events afterwards.
    const std::string line = fmt::format("xdotool search --name {} {}", kTitle, commands);
    if (std::system(line.c_str()) != 0) throw std::runtime_error("failed: " + line);
    // By the real clock, so a slow or paused game still comes to an end.
    timer_.until = player_.engine.time.realNow + 1;
    // The timer left this set at the end of the previous run.
    player_.engine.quitRequested = false;
    window_.Run(player_.engine);
  }

  Window window_{kTitle, Size(854, 480)};
  Player player_;
  // Must stay below the player, as members are made in this order and this one lives in the
  // player's scene.
  EggTimer& timer_ = player_.engine.scene.Add("EggTimer").Add<EggTimer>();
};

}  // namespace

bool InterruptWindow(const Run& run) {
  Tally tally;
  for (const bool touch : {false, true}) {
    for (const Interruption& interruption : kInterruptions) {
      // Waited for before the next one starts, since all share one display, one focus and one
      // mouse. The six combinations run once, whatever the count.
      Trial trial(run, 120, [&] { return Desk(touch).Interrupt(interruption); });
      const char* held = touch ? "a pedal" : "keys";
      tally.Add(run.seed, fmt::format("{} with {} down", interruption.name, held), trial.Wait());
    }
  }
  return tally.Report("interruptions");
}

}  // namespace boleia::endure
