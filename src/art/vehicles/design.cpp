/*
 * Turns a vehicle's file and its cab's file into one VehicleDesign, checking the measures on the
 * way. LoadVehicleDesign reads the cab first and then lays the vehicle's own `shape` over it, so a
 * model can change single measures of a shared cab. ReadLayout has to follow, because it moves the
 * cab's front into the model's space and derives the tail from it. The Convert overloads read one
 * type each and are reached through the Data calls that ask for that type. Checks that need the
 * whole design, and the search for keys that nothing has read, come at the end.
 */
#include "art/vehicles/design.h"

#include "engine/core/data.h"
#include "engine/engine.h"

namespace boleia {
namespace {

// A measure that is far out would make a mesh of no size, or one that fills the memory.
template <class T>
void Measure(const Data& data, std::string_view key, T& value, float low, float high) {
  // Within is asked only to check, so its result is dropped. A key that isn't there skips the
  // check and leaves the value as it was.
  if (data.Has(key)) data[key].Within(low, high);
  data.Read(key, value);
}

}  // namespace

void Convert(const Data& data, Finish& finish) {
  // The names must stand in the order of the enumerators: "grey" is fourth in both lists. The
  // other lists of names below follow the same rule.
  finish = data.OneOf<Finish>({"paint", "accent", "black", "grey", "silver", "white", "chrome"});
}

void Convert(const Data& data, Extra& extra) {
  extra = data.OneOf<Extra>({"visor", "stacks", "deflector", "skirts", "beacons", "horns",
                             "bullBar", "roofRack", "fringe"});
}

void Convert(const Data& data, Feature& feature) {
  feature.kind =
      data["is"].OneOf<Feature::Kind>({"panel", "bars", "ribs", "emblem", "make", "plate", "head",
                                       "roundHead", "blinker", "fog", "tail", "reverse"});
  for (const Data& metres : data["at"].Items()) metres.Within(-5, 5);
  for (const Data& metres : data["size"].Items()) metres.Within(0.01f, 4);
  feature.at = data.Get<Vec2>("at");
  feature.size = data.Get<Vec2>("size");
  data.Read("finish", feature.finish);
  Measure(data, "round", feature.round, 0, 1);
  Measure(data, "taper", feature.taper, -1, 1);
  Measure(data, "slant", feature.slant, -1, 1);
  Measure(data, "count", feature.count, 1, 40);
  // An emblem with no count keeps the default of 1 and fails here, as a shape needs three sides.
  if (feature.count < (feature.kind == Feature::Kind::Emblem ? 3 : 1))
    data.Fail("its count is too low");
}

void Convert(const Data& data, Bonnet& bonnet) {
  Measure(data, "length", bonnet.length, 0, 4);
  Measure(data, "drop", bonnet.drop, 0, 1);
  Measure(data, "width", bonnet.width, 0, 3);
  Measure(data, "crown", bonnet.crown, 0, 1);
  Measure(data, "wingTop", bonnet.wingTop, 0, 3);
  Measure(data, "wingCrown", bonnet.wingCrown, 0, 1);
}

void Convert(const Data& data, Bumper& bumper) {
  Measure(data, "bottom", bumper.bottom, 0, 2);
  Measure(data, "top", bumper.top, 0, 2);
  Measure(data, "reach", bumper.reach, 0, 1);
  data.Read("finish", bumper.finish);
}

void Convert(const Data& data, Cab& cab) {
  Measure(data, "width", cab.width, 1, 3);
  Measure(data, "front", cab.front, -3, 4);
  Measure(data, "length", cab.length, 1, 15);
  Measure(data, "sill", cab.sill, 0.1f, 2);
  Measure(data, "belt", cab.belt, 0.5f, 3);
  Measure(data, "header", cab.header, 1, 4);
  Measure(data, "roof", cab.roof, 1, 5);
  Measure(data, "rake", cab.rake, 0, 1);
  Measure(data, "backRake", cab.backRake, 0, 1);
  Measure(data, "tumble", cab.tumble, 0, 0.4f);
  Measure(data, "brow", cab.brow, 0, 1);
  Measure(data, "corner", cab.corner, 0.01f, 0.5f);
  Measure(data, "rearCorner", cab.rearCorner, 0.01f, 0.5f);
  Measure(data, "crown", cab.crown, 0.01f, 0.5f);
  Measure(data, "bow", cab.bow, 0, 0.5f);
  Measure(data, "door", cab.door, 0.5f, 2);
  Measure(data, "boot", cab.boot, 0, 2);
  Measure(data, "windows", cab.windows, 0, 12);
  Measure(data, "seatRows", cab.seatRows, 0, 16);
  data.Read("rearWindow", cab.rearWindow);
  data.Read("splitScreen", cab.splitScreen);
  data.Read("touchScreen", cab.touchScreen);
  data.Read("classic", cab.classic);
  data.Read("bonnet", cab.bonnet);
  data.Read("bumper", cab.bumper);
  data.Read("face", cab.face);
  data.Read("tail", cab.tail);
  // Strictly rising heights also keep Cab::Lean from dividing by zero, since header minus belt is
  // then above 0.
  if (cab.sill >= cab.belt || cab.belt >= cab.header || cab.header >= cab.roof) {
    data.Fail("sill, belt, header and roof must each be higher than the one before");
  }
}

void Convert(const Data& data, Stripe& stripe) {
  stripe.color = static_cast<int>(data["color"].Within(0, 2));
  data.Read("points", stripe.points);
}

void Convert(const Data& data, WheelDesign& wheel) {
  Measure(data, "radius", wheel.radius, 0.2f, 1);
  Measure(data, "width", wheel.width, 0.1f, 1);
  data.Read("rim", wheel.rim);
  data.Read("hub", wheel.hub);
  Measure(data, "spokes", wheel.spokes, 0, 24);
}

namespace {

// The files measure from the first axle; the model's origin is midway to the last.
void ReadLayout(const Data& file, VehicleDesign& design) {
  for (const Data& axle : file["axles"].Items()) {
    design.axles.push_back(axle.Within(design.axles.empty() ? 0 : design.axles.back() + 0.5f, 12));
  }
  if (design.axles.size() < 2) file["axles"].Fail("expected at least two axles");
  const float first = design.axles.back() / 2;
  // Forward is positive from here on. Axles at 0, 3.6 and 4.9 become 2.45, -1.15 and -2.45, so the
  // last one is at -first.
  for (float& z : design.axles) z = first - z;
  design.cab.front += first;
  // Cab::Back needs the front already moved, so this comes after it. For the other bodies the tail
  // lies the overhang behind the last axle: 1 m gives -3.45 in that example.
  design.tail = design.body == Bodywork::Closed ? design.cab.Back() - design.cab.boot
                                                : -first - file["overhang"].Within(0.3f, 5);

  const auto last = static_cast<float>(design.axles.size() - 1);
  if (file.Has("steered")) design.steered = static_cast<int>(file["steered"].Within(1, last));
  for (const Data& axle : file["driven"].Items())
    design.driven.push_back(static_cast<int>(axle.Within(0, last)));
}

void ReadLooks(const Data& file, VehicleDesign& design) {
  design.colors = file.Get<std::vector<Color>>("colors");
  // The colours are used by index without a check, such as colors[2] for the driver's cap, so all
  // three must be there.
  if (design.colors.size() != 3) file["colors"].Fail("expected the paint and two stripe colours");
  file.Read("wheel", design.wheel);
  file.Read("frame", design.frame);
  file.Read("bed", design.bed);
  file.Read("cloth", design.cloth);
  file.Read("dash", design.dash);
  file.Read("extras", design.extras);
  file.Read("make", design.make);
  file.Read("plate", design.plate);
  file.Read("motto", design.motto);
  file.Read("destination", design.destination);
}

}  // namespace

Outline Feature::Corners(float side) const {
  const Vec2 half = size / 2.0f;
  Outline corners{{taper - half.x, -half.y}, {half.x - taper, -half.y}, half, {-half.x, half.y}};
  // The slant is taken from p.x before it is mirrored, so the outer end rises on both sides. A
  // slant of 0.1 lifts that end by 0.05 and lowers the inner one by as much.
  for (Vec2& p : corners) p = {(at.x + p.x) * side, at.y + p.y + slant * p.x / size.x};
  return corners;
}

std::optional<Lamp> Feature::LampOn(float side) const {
  switch (kind) {
    case Kind::Head:
    case Kind::RoundHead:
      return Lamp::Head;
    case Kind::Blinker:
      return BlinkerOn(side);
    case Kind::Fog:
      return Lamp::Extra;
    case Kind::Tail:
      return Lamp::Tail;
    case Kind::Reverse:
      return Lamp::Reverse;
    // These kinds give no light. Face::Add reads the result unchecked for any kind it has no case
    // for, so such a kind needs a lamp here.
    default:
      return {};
  }
}

VehicleDesign LoadVehicleDesign(const Engine& engine, const std::string& name) {
  const Data file = engine.LoadData("models/" + name + ".toml");
  const Data cab = engine.LoadData("cabs/" + file.Get<std::string>("cab") + ".toml");
  VehicleDesign design;
  design.cab = cab.As<Cab>();
  file.Read("shape", design.cab);
  design.body = file["body"].OneOf<Bodywork>(
      {"closed", "fifthWheel", "timber", "grain", "dropside", "platform", "tub"});
  ReadLayout(file, design);
  ReadLooks(file, design);
  if (file.Has("livery")) {
    design.livery =
        engine.LoadData("liveries.toml").Get<std::vector<Stripe>>(file.Get<std::string>("livery"));
  }
  // A width or length that is given must be at least 1, so 0 means that neither file gave one.
  if (design.cab.width == 0 || design.cab.length == 0) cab.Fail("expected a width and a length");
  const auto lightsTheRoad = [](const Feature& feature) { return feature.LampOn(1) == Lamp::Head; };
  if (std::ranges::none_of(design.cab.face, lightsTheRoad)) cab["face"].Fail("has no head lamp");
  // These come last, since a key counts as unread until something has asked for it.
  cab.RejectUnread();
  file.RejectUnread();
  return design;
}

}  // namespace boleia
