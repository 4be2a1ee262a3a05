#include "art/vehicles/design.h"

#include "engine/core/data.h"
#include "engine/engine.h"

namespace boleia {

void Convert(const Data& data, Finish& finish) {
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
  feature.at = data.Get<Vec2>("at");
  feature.size = data.Get<Vec2>("size");
  data.Read("finish", feature.finish);
  data.Read("round", feature.round);
  data.Read("taper", feature.taper);
  data.Read("slant", feature.slant);
  data.Read("count", feature.count);
  if (feature.count < (feature.kind == Feature::Kind::Emblem ? 3 : 1))
    data.Fail("its count is too low");
}

void Convert(const Data& data, Bonnet& bonnet) {
  data.Read("length", bonnet.length);
  data.Read("drop", bonnet.drop);
  data.Read("width", bonnet.width);
  data.Read("crown", bonnet.crown);
  data.Read("wingTop", bonnet.wingTop);
  data.Read("wingCrown", bonnet.wingCrown);
}

void Convert(const Data& data, Bumper& bumper) {
  data.Read("bottom", bumper.bottom);
  data.Read("top", bumper.top);
  data.Read("reach", bumper.reach);
  data.Read("finish", bumper.finish);
}

void Convert(const Data& data, Cab& cab) {
  static constexpr std::pair<const char*, float Cab::*> kLengths[] = {
      {"width", &Cab::width},
      {"front", &Cab::front},
      {"length", &Cab::length},
      {"sill", &Cab::sill},
      {"belt", &Cab::belt},
      {"header", &Cab::header},
      {"roof", &Cab::roof},
      {"rake", &Cab::rake},
      {"backRake", &Cab::backRake},
      {"tumble", &Cab::tumble},
      {"brow", &Cab::brow},
      {"corner", &Cab::corner},
      {"rearCorner", &Cab::rearCorner},
      {"crown", &Cab::crown},
      {"bow", &Cab::bow},
      {"door", &Cab::door},
      {"boot", &Cab::boot}};
  for (const auto& [key, field] : kLengths) data.Read(key, cab.*field);
  data.Read("windows", cab.windows);
  data.Read("seatRows", cab.seatRows);
  data.Read("rearWindow", cab.rearWindow);
  data.Read("splitScreen", cab.splitScreen);
  data.Read("touchScreen", cab.touchScreen);
  data.Read("classic", cab.classic);
  data.Read("bonnet", cab.bonnet);
  data.Read("bumper", cab.bumper);
  data.Read("face", cab.face);
  data.Read("tail", cab.tail);
  if (cab.sill >= cab.belt || cab.belt >= cab.header || cab.header >= cab.roof) {
    data.Fail("sill, belt, header and roof must each be higher than the one before");
  }
}

void Convert(const Data& data, Stripe& stripe) {
  stripe.color = static_cast<int>(data["color"].Within(0, 2));
  data.Read("points", stripe.points);
}

void Convert(const Data& data, WheelDesign& wheel) {
  data.Read("radius", wheel.radius);
  data.Read("width", wheel.width);
  data.Read("rim", wheel.rim);
  data.Read("hub", wheel.hub);
  data.Read("spokes", wheel.spokes);
}

namespace {

// The files measure from the first axle; the model's origin is midway to the last.
void ReadLayout(const Data& file, VehicleDesign& design) {
  design.axles = file.Get<std::vector<float>>("axles");
  if (design.axles.size() < 2) file["axles"].Fail("expected at least two axles");
  const float first = design.axles.back() / 2;
  for (float& z : design.axles) z = first - z;
  design.cab.front += first;
  design.tail = design.body == Bodywork::Closed ? design.cab.Back() - design.cab.boot
                                                : -first - file.Get<float>("overhang");

  const auto last = static_cast<float>(design.axles.size() - 1);
  if (file.Has("steered")) design.steered = static_cast<int>(file["steered"].Within(1, last));
  for (const Data& axle : file["driven"].Items())
    design.driven.push_back(static_cast<int>(axle.Within(0, last)));
}

void ReadLooks(const Data& file, VehicleDesign& design) {
  design.colors = file.Get<std::vector<Color>>("colors");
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
  cab.RejectUnread();
  file.RejectUnread();
  return design;
}

}  // namespace boleia
