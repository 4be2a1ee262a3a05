// Plays at random, by a seed, and throws a Fault as soon as the game is unsound (health.h), logs a
// scene error or shows a screen with no way out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "play/player.h"

namespace boleia {

class RandomPlayer {
 public:
  // Of every move, as it begins.
  Event<const std::string&> onMove;

  RandomPlayer(Player& player, uint64_t seed);

  void Play(float seconds);
  // From wherever it is, into another scene, by what the screen offers.
  void FindWayOut();
  // Play, FindWayOut and a scene of its own choice, over and over.
  void Roam(float seconds);

  // How many different widgets it has touched.
  int WidgetsTouched() const { return std::ssize(touches_); }

 private:
  struct Target {
    std::string path;
    Vec2 pixel;
  };

  void Tap();
  void Swipe();
  void LeaveFingerDown();
  void PressKey();
  void LeaveKeyDown();
  void Type();
  void UseMouse();
  void Tilt();
  void Drive();
  void GoToZone();
  void GoAnywhere();
  void Resize();
  void LoseFocus();
  void Stall();
  void Draw();

  void Check();
  void Touch(const Target& target, float seconds);
  void Place(const std::string& name, const Pose& pose, float kmh);
  Vec2 AnyPixel();
  std::vector<Target> Targets();
  // Mostly the least touched widget, so that every panel is gone through.
  Target ChooseTarget();

  Player& player_;
  Random random_;
  std::map<std::string, int> touches_;  // by path
  std::string sceneError_;
  LogTap tap_;
};

}  // namespace boleia
