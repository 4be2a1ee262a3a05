// Everything that is seen of a vehicle, and the places on it that the game needs to know. The
// origin is on the ground midway between the first and last axles, z is forward, and the vehicle
// stands at its resting height. The driver sits on the left (-x).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/mesh_data.h"

namespace boleia {

struct VehicleDesign;
struct WheelDesign;

// Tail lamps are also the brake lamps; Extra is the marker and auxiliary lamps.
enum class Lamp { Head, Tail, Reverse, LeftBlinker, RightBlinker, Extra };
inline constexpr size_t kLampCount = 6;
Color LensColor(Lamp lamp);
// Left is the negative side.
inline Lamp BlinkerOn(float side) { return side < 0 ? Lamp::LeftBlinker : Lamp::RightBlinker; }

struct LampGroup {
  MeshData lenses;
  std::vector<Vec3> positions;  // left before right; head lamps shine along z
};

// A part that moves. Its mesh is relative to the pivot, and it turns about the pivot's z axis,
// which points away from the driver: a negative angle is clockwise to them.
struct MovingPart {
  MeshData mesh;
  Pose pivot;
};

struct Axle {
  float z = 0;
  float track = 0;   // between the centres of its two wheels; twin tyres count as one wheel
  float radius = 0;  // also the height of the axle
  float width = 0;   // of a wheel
  bool steered = false;
  bool driven = false;
  MeshData leftWheel, rightWheel;            // centred on the origin, turning about x
  std::shared_ptr<const WheelDesign> wheel;  // from which to make more looks of them
  bool twin = false;
  float slotPeriod = 45;  // degrees after which the slots or spokes repeat
};

// The glass is centred on its pose and looks along the pose's z; its uv covers 0..1.
struct MirrorGlass {
  MeshData mesh;
  Pose pose;
  Vec2 size;
};

// Words on a flat surface, as large as fits the room. The pose's z points at the reader.
struct Inscription {
  std::string text;
  Pose pose;
  Vec2 room;
  Color color;
};

// Each bone starts at its own origin and lies along z. The forearm carries the hand.
struct DriverArm {
  MeshData upper, fore;
  Vec3 shoulder, elbow, hand;  // with the steering wheel straight
};

struct DriverFigure {
  MeshData body;
  MeshData head;                  // apart, to be hidden from the driver's own eye
  std::array<DriverArm, 2> arms;  // left, right
};

struct VehicleMounts {
  Vec3 eye;                        // the driver's
  std::array<Vec3, 2> doors;       // on the ground outside: the driver's, the passenger's
  std::vector<Pose> exhausts;      // smoke leaves along z
  std::optional<Vec3> fifthWheel;  // the centre of its top face
  Bounds cargo;                    // the room above the load bed; empty if there is none
  Vec3 cabLight;
  // For accessories.
  Bounds cab;    // without bonnet, mirrors or bumper
  Bounds roof;   // its flat part; max.y is the surface
  Vec3 bumper;   // the middle of its front face
  Vec3 tail;     // the middle of the rear end, at the height of the lamps
  Vec3 mudFlap;  // the top edge of the right rearmost flap; mirror it for the left
  Bounds skirt;  // the right flank between the front and rear wheels, below the chassis top
};

struct VehicleModel {
  // In their own colours. The uv of `paint` lays one picture, undistorted and readable, over each
  // side; `skinAspect` is the width of that picture over its height.
  MeshData paint, trim, chrome, glass, interior, dashboard;
  float skinAspect = 2;
  MeshData windscreen;  // a second skin over that glass, with uv in metres, for rain
  MeshData shadow;      // black, fading out through its vertices' alpha
  std::array<LampGroup, kLampCount> lamps;
  std::vector<Inscription> inscriptions, dashboardInscriptions;

  MovingPart steeringWheel;
  float steeringWheelRadius = 0;
  // Zero to full scale is kDialSweep clockwise. The fuel needle rests at full, the others at zero.
  MovingPart speedNeedle, rpmNeedle, fuelNeedle;
  static constexpr float kDialSweep = 240;
  int speedDialKmh = 0, rpmDialRpm = 0;  // at full scale
  Inscription gearWindow;                // where the gear is shown; its text changes with it
  // They lie parked and sweep kWiperSweep clockwise.
  std::vector<MovingPart> wipers;
  static constexpr float kWiperSweep = 85;
  std::array<MirrorGlass, 2> mirrors;  // left, right
  DriverFigure driver;

  std::vector<Axle> axles;        // from the front
  std::vector<Bounds> colliders;  // clear of the ground
  Bounds bounds;                  // of the body, without mirrors
  VehicleMounts mounts;

  const LampGroup& Lamps(Lamp lamp) const { return lamps[static_cast<size_t>(lamp)]; }
};

VehicleModel BuildVehicleModel(const VehicleDesign& design);

}  // namespace boleia
