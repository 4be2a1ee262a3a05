// What a vehicle looks like, as read from data/models, data/cabs and data/liveries.toml. Lengths
// are metres, heights are above the ground, and every z is in the model's own space.
#pragma once

#include <string>
#include <vector>

#include "art/kit/outline.h"
#include "art/vehicles/vehicle_model.h"

namespace boleia {

class Engine;

enum class Finish { Paint, Accent, Black, Grey, Silver, White, Chrome };

// Something on the nose or the tail. One that is off the centre line has a twin opposite.
struct Feature {
  enum class Kind {
    Panel,
    Bars,
    Ribs,
    Emblem,
    Make,
    Plate,
    Head,
    RoundHead,
    Blinker,
    Fog,
    Tail,
    Reverse
  };

  Kind kind = Kind::Panel;
  Vec2 at{0}, size{0};
  Finish finish = Finish::Black;
  float round = 0;  // of the corners
  float taper = 0;  // how much narrower each side is at the bottom
  float slant = 0;  // how much higher the outer end is
  int count = 1;    // of bars, ribs, an emblem's sides or a head lamp's bulbs

  // For the one on the left (-1) or the right (1).
  Outline Corners(float side) const;
  std::optional<Lamp> LampOn(float side) const;
};

struct Bonnet {
  float length = 0;
  float drop = 0;   // from the windscreen to the nose
  float width = 0;  // 0: as wide as the cab, and one shape with it
  float crown = 0;  // radius of its upper edges
  float wingTop = 0;
  float wingCrown = 0;
};

struct Bumper {
  float bottom = 0, top = 0;
  float reach = 0;  // ahead of the nose
  Finish finish = Finish::Grey;
};

struct Cab {
  float width = 0;
  float front = 0;                                 // z of the foot of the windscreen
  float length = 0;                                // from there to the back wall
  float sill = 0, belt = 0, header = 0, roof = 0;  // the windows run from belt to header
  float rake = 0, backRake = 0, tumble = 0;  // how far front, back and sides lean in by the header
  float brow = 0;                            // how much further a tall roof leans back
  float corner = 0, rearCorner = 0, crown = 0;  // radii in plan, and of the roof's edge
  float bow = 0;                                // how far the middle of the front bulges
  float door = 0;                               // from the windscreen to the door's rear edge
  float boot = 0;
  int windows = 0;   // a side, behind the door
  int seatRows = 0;  // behind the driver
  bool rearWindow = false, splitScreen = false;
  bool touchScreen = false;  // a screen in place of the radio
  bool classic = false;      // round arches, bright fittings, a painted dashboard
  Bonnet bonnet;
  Bumper bumper;
  std::vector<Feature> face, tail;

  float Half() const { return width / 2; }
  float Back() const { return front - length; }
  float Nose() const { return front + bonnet.length; }
  // Of the glasshouse, at a height.
  float Lean(float y) const { return (y - belt) / (header - belt); }
  float FrontAt(float y) const { return front - rake * Lean(y); }
  float BackAt(float y) const { return Back() + backRake * Lean(y); }
  float HalfAt(float y) const { return Half() - tumble * Lean(y); }
};

// Each point is (along, up, thickness). Along runs from 0 at the nose to 1 at the back of the cab;
// up is 0 at the sill, 1 at the belt and 2 at the roof.
struct Stripe {
  int color = 1;
  std::vector<Vec3> points;
};

struct WheelDesign {
  float radius = 0.5f;
  float width = 0.29f;  // of one tyre
  Color rim = Color::Hex(0xD9DBDD);
  Color hub = Color::Hex(0x35373C);
  int spokes = 0;  // 0: a truck's steel disc
};

enum class Bodywork { Closed, FifthWheel, Timber, Grain, Dropside, Platform, Tub };
enum class Extra { Visor, Stacks, Deflector, Skirts, Beacons, Horns, BullBar, RoofRack, Fringe };

struct VehicleDesign {
  Cab cab;
  Bodywork body = Bodywork::Closed;
  std::vector<float> axles;  // z, from the front
  int steered = 1;           // so many axles from the front
  std::vector<int> driven;
  float tail = 0;  // z of the rear end
  WheelDesign wheel;
  std::vector<Color> colors;  // the paint, then two for stripes
  Color frame = Color::Hex(0x34373D), bed = Color::Hex(0xA9763F), cloth = Color::Hex(0x4A5568);
  Color dash = Color::Hex(0x565B63);
  std::vector<Stripe> livery;
  std::vector<Extra> extras;
  std::string make, plate;
  std::string motto;        // on a truck's tail, or the sides of a van or coach
  std::string destination;  // over a coach's windscreen

  bool Has(Extra extra) const { return std::count(extras.begin(), extras.end(), extra) > 0; }
  // Trucks and coaches, as against cars and vans.
  bool Heavy() const { return wheel.spokes == 0; }
  bool HasFrame() const { return body != Bodywork::Closed && body != Bodywork::Tub; }
  float FrameTop() const { return wheel.radius * 2; }
};

// From data/models/NAME.toml.
VehicleDesign LoadVehicleDesign(const Engine& engine, const std::string& name);

}  // namespace boleia
