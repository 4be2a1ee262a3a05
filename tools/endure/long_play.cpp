// The checks that play an unspoilt game: at random, through many loads, and until killed.
#include <fmt/format.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

#include "endure/trial.h"
#include "engine/platform/preferences.h"
#include "engine/platform/process.h"
#include "play/health.h"
#include "play/random_player.h"
#include "state/data_game.h"

namespace boleia::endure {
namespace {

using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr int kMinutesPerSitting = 5;
constexpr float kMostGrowth = 1;  // MiB
constexpr float kMostLost = 1;    // s
constexpr const char* kStampKey = "Stamp";

// The seed alone settles the set-up, so a run with that seed and a count of 1 meets the same one.
// Seed 6 plays by touch, online, without the 5e6 set below; seed 5 plays by keys, offline, with
// it.
std::string Sit(const Run& run, uint64_t seed) {
  const TempDir save;
  Player player({.saveDir = save.path,
                 .picturesDir = SAMPLE_PICTURES,
                 .seed = seed,
                 .touchScreen = seed % 2 == 0,
                 .online = seed % 5 != 0});
  if (seed % 3 != 0) ProgressOf(player.engine).Result = 5e6;
  RandomPlayer random(player, seed);
  random.onMove.Add([&](const std::string& move) {
    if (run.verbose)
      LogInfo("{:.2f} {}: {}", player.engine.time.realNow, player.engine.scene.Name(), move);
  });
  try {
    random.Roam(kMinutesPerSitting * 60);
  } catch (const Fault&) {
    // The picture must be taken here, while the player still exists: throwing on destroys it, and
    // the trial keeps only the text of the exception.
    player.Shot(fmt::format("endure-{}.png", seed));
    throw;
  }
  fmt::print("seed {}: {:.0f} s, {} widgets\n", seed, player.engine.time.now,
             random.WidgetsTouched());
  return "sound";
}

float ResidentMiB() {
  ReturnFreedMemory();
  long pages = 0;
  // The first number in statm is the total size and the second the resident part, both in pages.
  // Reading twice into one variable keeps the second.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return static_cast<float>(pages * getpagesize()) / (1 << 20);
}

float HeapMiB() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks in use in the arenas, plus those mapped on their own. Freed memory that the allocator
  // still holds is not counted, so this is steadier than the resident size.
  return static_cast<float>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// When each frame wrote its stamp, in memory that outlives the killed game.
struct Stamps {
  // The newest stamp whose time is written. The game raises it, and after each kill the parent
  // sets it back to what the save kept.
  std::atomic<int> last = 0;
  // A ring: stamp 65537 takes the slot of stamp 1.
  Steady::time_point written[1 << 16];

  Steady::time_point& At(int stamp) { return written[stamp % std::size(written)]; }
};

class Stamper : public Component {
 public:
  explicit Stamper(Stamps& stamps) : stamps_(stamps) {}

  void OnFrame() override {
    const int stamp = stamps_.last + 1;
    // The time goes in before the number is raised, and the number before the save is told. A kill
    // between any two of these lines thus leaves no counted stamp without its time, and no saved
    // stamp above the last.
    stamps_.At(stamp) = Steady::now();
    stamps_.last = stamp;
    engine().prefs.SetInt(kStampKey, stamp);
  }

 private:
  Stamps& stamps_;
};

[[noreturn]] void PlayUntilKilled(const std::filesystem::path& save, uint64_t seed,
                                  Stamps& stamps) {
  Player player({.saveDir = save, .screen = {640, 360}, .seed = seed});
  Object& stamper = player.engine.scene.Add("Stamper");
  // The loop below loads scene after scene, and the stamps must go on through all of them.
  stamper.KeepAcrossLoads();
  stamper.Add<Stamper>(stamps);
  for (Random random(seed);;) {
    const std::string drive = fmt::format("drive-{}", random.Int(1, kVehicleCount + 1));
    player.LoadScene(
        random.Pick(std::array<std::string, 5>{"menu", "shop", "wheel", "proving-ground", drive}));
    // From 0 to 119 frames, so that a load may follow straight on another and a kill may land in
    // either.
    for (int frames = random.Int(0, 120); frames > 0; --frames) {
      player.Frame();
      // The kill is timed by the real clock, so the frames are spread over real time too.
      std::this_thread::sleep_for(Duration(player.frameSeconds));
    }
  }
}

}  // namespace

bool PlayAtRandom(const Run& run) {
  Tally tally;
  Pool pool(run, tally);
  // Rounds up to whole sittings: 60 minutes make 12, and 7 make 2.
  for (int sitting = 0; sitting * kMinutesPerSitting < run.count; ++sitting) {
    const uint64_t seed = run.seed + sitting;
    // The limit is in real seconds, for 300 of game time. Capturing by reference is enough, as the
    // body runs in a forked child with its own copy of these variables.
    pool.Start(seed, "random play", 1800, [&] { return Sit(run, seed); });
  }
  pool.Finish();
  return tally.Report(fmt::format("sittings of {} minutes", kMinutesPerSitting));
}

bool LoadScenes(const Run& run) {
  constexpr const char* kRound[] = {"shop", "drive-1", "wheel", "drive-12", "menu"};
  constexpr int kWarmUpRounds = 2;  // which fill the caches
  // With threads, the software rasteriser holds on to some 30 MiB more or less from frame to frame.
  setenv("LP_NUM_THREADS", "0", 1);
  Player player({.seed = run.seed});
  std::vector<float> resident, heap;
  // A count of 50 gives rounds -2 to 9. The signed size matters: against an unsigned one, -2 would
  // turn into a huge number and the loop would never start.
  for (int round = -kWarmUpRounds; round < run.count / std::ssize(kRound); ++round) {
    for (const char* scene : kRound) {
      player.LoadScene(scene);
      player.HoldKey(Key::W, 3);
      player.engine.Draw();
    }
    // The end of the last warm-up round is the first sample, so every round from 0 on lies between
    // the first and the last.
    if (round < -1) continue;
    resident.push_back(ResidentMiB());
    heap.push_back(HeapMiB());
  }
  fmt::print("MiB in the menu, every {} loads\n  resident: {:.1f}\n  allocated: {:.1f}\n",
             std::size(kRound), fmt::join(resident, " "), fmt::join(heap, " "));
  // Only the heap decides, last sample against first; the resident size is printed for the reader.
  return heap.back() - heap.front() <= kMostGrowth;
}

bool KillAtRandom(const Run& run) {
  const TempDir save;
  // Shared, and mapped before the first fork, so that each game writes to the very pages the
  // parent reads.
  void* shared =
      mmap(nullptr, sizeof(Stamps), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Stamps& stamps = *new (shared) Stamps;
  Tally tally;
  float worst = 0;
  for (uint64_t seed = run.seed; seed < run.seed + run.count; ++seed) {
    Trial game(run, 60, [&]() -> std::string { PlayUntilKilled(save.path, seed, stamps); });
    // Up to 3 seconds, drawn from the seed, so the kill may fall in the start, a load or play.
    std::this_thread::sleep_for(Duration(Random(seed).Range(0, 3)));
    game.Kill();
    // Read before the wait, so that the time to reap the process is not counted as lost. The
    // steady clock is one for all processes on Linux, which makes the stamps comparable.
    const Steady::time_point killed = Steady::now();
    const Outcome end = game.Wait();

    // A copy is read, so that the next game meets the save just as this one left it.
    const TempDir copy;
    std::filesystem::copy(save.path, copy.path);
    const int kept = Preferences(copy.path).GetInt(kStampKey);
    // The loss runs from the first frame missing in the save. If the last stamp is 500 and 440 was
    // kept, it is the time from stamp 441 to the kill.
    const float lost = kept < stamps.last ? Duration(killed - stamps.At(kept + 1)).count() : 0;
    // The next game counts on from here. Were 500 left standing, a game killed before its first
    // frame would be charged with this loss again, and with the time since.
    stamps.last = kept;
    worst = std::max(worst, lost);
    const bool damaged = std::filesystem::exists(copy.path / "save.db.damaged-1");
    // A killed trial never counts as passed, so its text is compared instead. A game that ended by
    // itself, or whose log holds a finding, has another text and fails.
    const bool passed = end.text == strsignal(SIGKILL) && !damaged && lost <= kMostLost;
    tally.Add(seed, fmt::format("{}, {:.2f} s lost", end.text, lost),
              {passed, damaged ? "damaged" : "whole"});
  }
  munmap(shared, sizeof(Stamps));
  return tally.Report(fmt::format("kills, losing {:.2f} s at worst", worst));
}

}  // namespace boleia::endure
