// The scripted player: the real game with no window and no sound device, played through real input
// events. Play-through tests use it directly; commands.h puts it behind a command line.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/input/keys.h"

namespace boleia {

class ZorvVehicleController;
struct Recording;

// The player could not do as asked.
struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Medians, but for the 99th percentile.
struct BenchResult {
  float frameMs = 0;
  float frameMsP99 = 0;
  float updateMs = 0;
  int triangles = 0;
  int drawCalls = 0;
};

struct DriveResult {
  float seconds = 0;
  float metres = 0;
  float strayed = 0;  // m: the farthest from the middle of the lane, once it had joined it
  int reversals = 0;
};

class Player {
 public:
  Engine engine;
  float frameSeconds = 1.0f / 60;

  // Starts in the menu, as the game does.
  explicit Player(EngineOptions options = {});
  explicit Player(const std::string& firstScene, EngineOptions options = {});

  // Time. Frames run as fast as they can, and only Shot and Bench draw them.

  void LoadScene(const std::string& name);
  void Frame();
  void Wait(float seconds);
  // False if the time ran out first.
  bool WaitUntil(const std::function<bool()>& done, float seconds);

  // Keys and fingers. Those that only start something take effect in the next frame.

  void SetKey(Key key, bool down);
  void Press(Key key);
  void HoldKey(Key key, float seconds);
  // These fail if the widget is hidden, off the screen or covered. One in a scroll list is scrolled
  // into view first.
  void Tap(const std::string& widget);
  void Hold(const std::string& widget, float seconds);
  void Slide(const std::string& slider, float fraction);
  // The pixel that Tap would touch.
  Vec2 PointOn(const std::string& widget);
  void Type(const std::string& text);
  void Finger(int id, Vec2 pixel);
  void LiftFinger(int id);
  void Tilt(float x);

  // The driven vehicle.

  // Null when the player drives none.
  ZorvVehicleController* Vehicle() const;
  // On the ground at the object, facing as it does.
  void Place(const std::string& object, float kmh = 0);
  void Place(const Pose& pose, float kmh = 0);
  // Along the roads with the keys alone, to a stop inside the object. Waits for what is in the way,
  // and fails when stuck.
  DriveResult Drive(const std::string& object);

  // Looking and listening. Names are an object's own or "Parent/Name".

  // An active object where there is one of that name. The error lists the nearest names.
  Object& Find(const std::string& name) const;
  template <class T>
  T& Get(const std::string& name) const {
    return Find(name).Require<T>();
  }
  // Every visible widget and text by name, with what it reads.
  std::map<std::string, std::string> Widgets();
  bool Sees(const std::string& widget);
  float Money() const;
  // How many are left on the guidance; 0 while it is off.
  int RouteNodes() const;
  void Shot(const std::filesystem::path& file);
  Recording Record(float seconds);
  // While driving towards the object, if one is named.
  BenchResult Bench(float seconds, const std::string& towards = {});

 private:
  // Of the fingers, the one that taps, holds and slides.
  static constexpr int kTappingFinger = 1000;

  Object& FindWidget(const std::string& name);
};

}  // namespace boleia
