/*
 * Steps the engine by frameSeconds and feeds it input events, so that the game meets keys, text,
 * fingers and tilt where it reads its real input. Calls that only push an event leave it for the
 * next Frame, while Press, HoldKey and Type run frames themselves. A request that cannot be met,
 * such as an unknown scene or object, throws PlayError. Frame does not draw, so Shot has to draw
 * before it reads the screen.
 */
#include "play/player.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform/picture_file.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "gps/gps.h"
#include "play/near_names.h"
#include "scenes/catalog.h"

namespace boleia {

Player::Player(EngineOptions options) : Player(kFirstScene, std::move(options)) {}

Player::Player(const std::string& firstScene, EngineOptions options) : engine(std::move(options)) {
  InstallGame(engine);
  LoadScene(firstScene);
}

void Player::LoadScene(const std::string& name) {
  const std::vector<std::string> names = engine.scene.RegisteredNames();
  if (std::ranges::find(names, name) == names.end()) {
    throw PlayError(NoSuchName("scene", name, names));
  }
  engine.scene.LoadNow(name);
  Frame();
}

void Player::Frame() {
  engine.Update(frameSeconds);
  engine.EndFrame();
}

void Player::Wait(float seconds) { engine.Run(seconds, frameSeconds); }

bool Player::WaitUntil(const std::function<bool()>& done, float seconds) {
  // The condition is asked before the first frame and once more after the last, so one that
  // already holds costs no time. Half a second at 1/60 allows 30 frames and 31 questions.
  for (long frames = std::lround(seconds / frameSeconds); !done(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Player::SetKey(Key key, bool down) { engine.input.Push(input_event::KeyChange{key, down}); }

void Player::Press(Key key) { HoldKey(key, frameSeconds); }

void Player::HoldKey(Key key, float seconds) {
  SetKey(key, true);
  Wait(seconds);
  SetKey(key, false);
  // Lets the game see the release before the caller goes on; without it a second press could
  // arrive in the same frame.
  Frame();
}

void Player::Type(const std::string& text) {
  if (!engine.input.typing) throw PlayError("no text field has the focus");
  engine.input.Push(input_event::Text{text});
  Frame();
}

void Player::Finger(int id, Vec2 pixel) { engine.input.Push(input_event::Finger{id, pixel}); }

void Player::LiftFinger(int id) { engine.input.Push(input_event::FingerUp{id}); }

void Player::Tilt(float x) {
  // A unit vector that points straight down when level: x = 0.6 gives (0.6, -0.8, 0). The max
  // keeps the root real when x lies outside -1 to 1.
  engine.input.Push(input_event::Tilt{{x, -std::sqrt(std::max(1 - x * x, 0.0f)), 0}});
}

Object& Player::Find(const std::string& name) const {
  // Two passes, so that an inactive namesake is returned only when no active object has the name.
  for (const Search search : {Search::Active, Search::IncludeInactive}) {
    if (Object* found = engine.scene.Find(name, search)) return *found;
  }
  std::vector<std::string> names;
  for (const auto& object : engine.scene.Objects()) names.push_back(object->name);
  throw PlayError(NoSuchName("object", name, std::move(names)));
}

float Player::Money() const { return engine.prefs.GetFloat("Dinheiro"); }

int Player::RouteNodes() const {
  const GPS* gps = engine.scene.Find<GPS>();
  return gps && gps->gpsAtivado ? std::ssize(gps->rota) : 0;
}

void Player::Shot(const std::filesystem::path& file) {
  engine.Draw();
  SavePng(engine.graphics.ReadScreen(), file);
}

Recording Player::Record(float seconds) {
  engine.audio.StartRecording();
  Wait(seconds);
  return engine.audio.StopRecording();
}

}  // namespace boleia
