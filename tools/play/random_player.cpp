/*
 * Makes weighted random moves on a Player and checks the game after each. Play picks the moves,
 * FindWayOut touches widgets until the scene changes, and Roam alternates between them and loads
 * scenes of its own choice. The choices draw on one seeded Random, so adding or reordering a draw
 * changes the rest of a run for the same seed. Scene errors come in through the log tap and wait
 * in sceneError_ until Check throws them.
 */
#include "play/random_player.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "play/health.h"

namespace boleia {
namespace {

constexpr int kPatience = 600;  // touches, in search of a way out
constexpr float kLongestVisit = 90;

}  // namespace

RandomPlayer::RandomPlayer(Player& player, uint64_t seed)
    : player_(player), random_(seed), tap_([this](LogLevel level, std::string_view message) {
        // Keeps the first error only, as later ones may just follow from it. The lambda writes to
        // sceneError_, so tap_ must stay declared after that member: it is then built later and
        // destroyed earlier.
        if (level == LogLevel::SceneError && sceneError_.empty()) sceneError_ = message;
      }) {}

void RandomPlayer::Play(float seconds) {
  using R = RandomPlayer;
  constexpr std::pair<void (R::*)(), int> kWeightedMoves[] = {
      {&R::Tap, 36},      {&R::Swipe, 6},        {&R::LeaveFingerDown, 5},
      {&R::PressKey, 14}, {&R::LeaveKeyDown, 5}, {&R::Type, 4},
      {&R::UseMouse, 3},  {&R::Tilt, 1},         {&R::Drive, 8},
      {&R::GoToZone, 8},  {&R::GoAnywhere, 1},   {&R::Resize, 1},
      {&R::LoseFocus, 3}, {&R::Stall, 1},        {&R::Draw, 2}};
  std::vector<void (R::*)()> moves;
  // Each move is entered as often as its weight, so an even pick follows the weights. They add up
  // to 98, which makes Tap 36 picks in 98.
  for (const auto& [move, weight] : kWeightedMoves) moves.insert(moves.end(), weight, move);

  const Clock& time = player_.engine.time;
  // The clock is read only between moves, so a long one, such as a Drive, can run past the end.
  for (const double end = time.realNow + seconds; time.realNow < end;) {
    (this->*random_.Pick(moves))();
    player_.Frame();
    Check();
  }
}

void RandomPlayer::FindWayOut() {
  LoseFocus();
  Engine& engine = player_.engine;
  const std::string start = engine.scene.Name();
  // Counts start afresh for this search. Otherwise a way out that was used often before would be
  // shunned as the most touched widget.
  const std::map<std::string, int> before = std::exchange(touches_, {});
  for (int tries = 0; engine.scene.Name() == start; ++tries) {
    if (tries == kPatience) throw Fault(fmt::format("no way out of this screen of '{}'", start));
    if (engine.input.typing) Type();
    if (!engine.options.touchScreen && random_.Chance(0.05f)) player_.Press(Key::Escape);
    Touch(ChooseTarget(), 0);
    player_.Wait(0.1f);
    Check();
  }
  // Adds the old counts to the new: a path touched 3 times before and 2 times here ends at 5.
  for (const auto& [path, count] : before) touches_[path] += count;
}

void RandomPlayer::Roam(float seconds) {
  const std::vector<std::string> scenes = player_.engine.scene.RegisteredNames();
  const Clock& time = player_.engine.time;
  // A round that has begun is finished, so the whole can take longer than `seconds`.
  for (const double end = time.now + seconds; time.now < end;) {
    Play(random_.Range(1, kLongestVisit));
    FindWayOut();
    Play(random_.Range(0, 5));
    const std::string& next = random_.Pick(scenes);
    onMove("scene " + next);
    player_.LoadScene(next);
  }
}

void RandomPlayer::Check() {
  if (!sceneError_.empty()) throw Fault("scene error: " + sceneError_);
  RequireSound(player_);
}

std::vector<RandomPlayer::Target> RandomPlayer::Targets() {
  Engine& engine = player_.engine;
  std::vector<Target> targets;
  for (const VisibleWidget& seen : engine.ui.VisibleWidgets()) {
    if (!seen.widget || !seen.widget->interactable) continue;
    // A random point in the middle 80% of the box each way, so that repeated touches differ. It is
    // kept only if the widget itself would be hit there, which drops covered ones.
    const Vec2 pixel = seen.box.At({random_.Range(0.1f, 0.9f), random_.Range(0.1f, 0.9f)});
    if (Box2{{}, engine.screen}.Contains(pixel) && engine.ui.HitAt(pixel) == seen.object) {
      targets.push_back({seen.object->Path(), pixel});
    }
  }
  return targets;
}

RandomPlayer::Target RandomPlayer::ChooseTarget() {
  const std::vector<Target> targets = Targets();
  if (targets.empty() || random_.Chance(0.05f)) return {"the screen", AnyPixel()};
  const Target* chosen = &random_.Pick(targets);
  // Seven times in ten the least touched target wins. The comparison is strict, so the random pick
  // stands unless another has fewer touches.
  if (random_.Chance(0.7f)) {
    for (const Target& target : targets) {
      if (touches_[target.path] < touches_[chosen->path]) chosen = &target;
    }
  }
  ++touches_[chosen->path];
  return *chosen;
}

Vec2 RandomPlayer::AnyPixel() {
  return Vec2{random_.Value(), random_.Value()} * Vec2(player_.engine.screen);
}

}  // namespace boleia
