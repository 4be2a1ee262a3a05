// The moves that the random player chooses from.
#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain.h"
#include "map/land.h"
#include "play/health.h"
#include "play/random_player.h"
#include "road/prompt_zone.h"

namespace boleia {
namespace {

// Touch and Swipe use finger 0 and LeaveFingerDown draws from 1 upwards, so a tap never lifts a
// finger that was left down.
constexpr int kTappingFinger = 0, kFingers = 4;
constexpr float kRoomToTurn = 9;  // m
constexpr Size kScreens[] = {{640, 360},  {854, 480},  {1280, 720}, {1024, 768},
                             {1680, 720}, {641, 1001}, {1920, 1080}};
// These include format placeholders, quotes, an emoji, path fragments, bytes that are not valid
// UTF-8 and a very long name.
constexpr const char* kTexts[] = {
    "João",  " ",        "{} %s %n",
    "'; --", "日本語 🚚", "\xff\xc3",
    "../..", "file:///", "Transportadora Nossa Senhora da Conceição Aparecida e Filhos Limitada"};

Key AnyKey(Random& random) { return static_cast<Key>(random.Int(0, kKeyCount)); }

}  // namespace

// The move is announced before anything happens, so a listener already knows it if a frame then
// throws. The Frame of its own lets the game see the finger down even when `seconds` is 0.
void RandomPlayer::Touch(const Target& target, float seconds) {
  onMove("touch " + target.path);
  player_.Finger(kTappingFinger, target.pixel);
  player_.Frame();
  player_.Wait(seconds);
  player_.LiftFinger(kTappingFinger);
  player_.Frame();
}

// One tap in ten is held, for up to two seconds.
void RandomPlayer::Tap() { Touch(ChooseTarget(), random_.Chance(0.1f) ? random_.Range(0, 2) : 0); }

void RandomPlayer::Swipe() {
  const Target from = ChooseTarget();
  const Vec2 to = AnyPixel();
  onMove("swipe from " + from.path);
  // One frame for each point, in growing steps: from x = 100 to 200 the finger passes 100, 110,
  // 130, 160 and 200.
  for (const float part : {0.0f, 0.1f, 0.3f, 0.6f, 1.0f}) {
    player_.Finger(kTappingFinger, glm::mix(from.pixel, to, part));
    player_.Frame();
  }
  // The lift is only queued here; the Frame that Play runs after every move delivers it.
  player_.LiftFinger(kTappingFinger);
}

void RandomPlayer::LeaveFingerDown() {
  const Target target = ChooseTarget();
  const int finger = random_.Int(1, kFingers);
  onMove(fmt::format("finger {} on {}", finger, target.path));
  // The finger may still be down from an earlier move. Lifting it first makes this a new touch and
  // not a drag from the old place.
  player_.LiftFinger(finger);
  player_.Finger(finger, target.pixel);
}

void RandomPlayer::PressKey() {
  const Key key = AnyKey(random_);
  onMove(fmt::format("press {}", KeyName(key)));
  player_.Press(key);
}

void RandomPlayer::LeaveKeyDown() {
  const Key key = AnyKey(random_);
  onMove(fmt::format("hold {}", KeyName(key)));
  player_.SetKey(key, true);
}

void RandomPlayer::Type() {
  // Player::Type throws when no text field has the focus, so the move is passed over.
  if (!player_.engine.input.typing) return;
  const std::string text = random_.Pick(kTexts);
  onMove("type " + text);
  player_.Type(text);
}

void RandomPlayer::UseMouse() {
  onMove("move the mouse and its wheel");
  Input& input = player_.engine.input;
  const Vec2 to = AnyPixel();
  // The event carries the new position and the way there from the present one, so the latter is
  // read before the push.
  input.Push(input_event::MouseMove{to, to - input.MousePosition()});
  input.Push(input_event::Scroll{random_.Range(-5, 5)});
}

void RandomPlayer::Tilt() {
  onMove("tilt");
  player_.Tilt(random_.Range(-1, 1));
}

// The pedal stays down through the turn and the stretch after it, up to five seconds in all.
// HoldKey has released the steering by then, so the second part runs straight.
void RandomPlayer::Drive() {
  const Key pedal = random_.Chance(0.8f) ? Key::W : Key::S;
  const Key turn = random_.Chance(0.5f) ? Key::A : Key::D;
  onMove("drive");
  player_.SetKey(pedal, true);
  player_.HoldKey(turn, random_.Range(0, 1));
  player_.Wait(random_.Range(0, 4));
  player_.SetKey(pedal, false);
}

void RandomPlayer::Place(const std::string& name, const Pose& pose, float kmh) {
  // Player::Place throws without a vehicle or without ground below, and neither is a fault of the
  // game, so both are tested before the move is announced.
  const bool overGround = player_.engine.physics.Raycast(pose.position + kUp, -kUp).has_value();
  if (!player_.Vehicle() || !overGround) return;
  onMove(fmt::format("place at {} ({:.0f}, {:.0f}), {:.0f} km/h", name, pose.position.x,
                     pose.position.z, kmh));
  player_.Place(pose, kmh);
  player_.Wait(random_.Range(0.1f, 2));
}

// Half the time to where something is on offer, and otherwise to any trigger at all.
void RandomPlayer::GoToZone() {
  const bool prompts = random_.Chance(0.5f);
  std::vector<Object*> zones;
  for (const Collider* collider : player_.engine.scene.FindAll<Collider>()) {
    Object& zone = collider->object();
    // The wider choice leaves out triggers that belong to a rigid body, since those can move along
    // with it.
    const bool wanted =
        prompts ? zone.Get<PromptZone>() != nullptr : !zone.GetInParent<RigidBody>();
    if (collider->IsTrigger() && wanted) zones.push_back(&zone);
  }
  if (zones.empty()) return;
  const Object& zone = *random_.Pick(zones);
  Place(zone.Path(), zone.WorldPose(), random_.Chance(0.7f) ? 0 : random_.Range(0, 60));
}

// Woods, hills, the river and the sea.
void RandomPlayer::GoAnywhere() {
  Physics& physics = player_.engine.physics;
  const Terrain* terrain = physics.ActiveTerrain();
  if (!terrain) return;
  // Half the terrain's width or Land::kLimit, whichever is less, with 45 m to spare. A terrain
  // 1000 m wide within a larger limit gives 500 - 45 = 455 m either way from the origin.
  const float reach = std::min(Land::kLimit, terrain->data().size.x / 2) - 5 * kRoomToTurn;
  Vec3 at{random_.Range(-reach, reach), 0, random_.Range(-reach, reach)};
  at.y = terrain->HeightAt(at);
  const Quat heading = Euler({0, random_.Range(0, 360), 0});
  // The point lies on the terrain, so one overlap is expected from the ground itself. A second
  // means that something stands within 9 m, and the move is dropped.
  if (physics.OverlapSphere(at, kRoomToTurn).size() > 1) return;
  Place("open country", {at, heading}, random_.Range(0, 120));
}

void RandomPlayer::Resize() {
  // AnyPixel and Targets read engine.screen, so the next touches already fall within the new size.
  const Size size = player_.engine.screen = random_.Pick(kScreens);
  onMove(fmt::format("resize to {}x{}", size.x, size.y));
}

void RandomPlayer::LoseFocus() {
  onMove("lose the focus");
  player_.Tilt(0);
  player_.engine.input.Push(input_event::FocusLost{});
  // Gives the game two seconds to let go of what LeaveKeyDown and LeaveFingerDown left behind
  // before that is required of it.
  player_.Wait(2);
  RequireNothingHeld(player_);
}

// Frames of no time at all, and of far too much.
void RandomPlayer::Stall() {
  onMove("stall");
  for (const float seconds : {0.0f, 5.0f, 0.001f, 0.1f}) {
    // Calls the engine directly, because Player::Frame always steps by frameSeconds.
    player_.engine.Update(seconds);
    player_.engine.EndFrame();
  }
}

// The frames of the other moves are not drawn, so a random run reaches the drawing code through
// this one.
void RandomPlayer::Draw() {
  onMove("draw");
  player_.engine.Draw();
}

}  // namespace boleia
