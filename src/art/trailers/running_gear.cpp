// What is under every trailer: frame, axles, mudguards, side guards and landing legs.
#include "art/trailers/trailer_assembly.h"

namespace boleia::trailer {
namespace {

constexpr float kRail = 0.45f;
constexpr float kLegs = TrailerDesign::kLegs;

// Shallow over the tractor, deep behind it.
void AddFrame(Build& b) {
  const VehicleDesign& gear = b.design.gear;
  const bool low = b.design.body == TrailerBody::Lowboy;
  const float belly = gear.FrameTop() - 0.32f, back = gear.FrameTop(), neck = kUnderFloor + 0.1f;
  const float step = low ? kLegs - 0.5f : b.tail + 0.1f;
  const Outline rail{{kNose - 0.15f, neck},        {kNose - 0.15f, kUnderFloor},
                     {kLegs + 0.45f, kUnderFloor}, {kLegs - 0.3f, belly},
                     {gear.tail + 0.08f, belly},   {gear.tail + 0.08f, back},
                     {step + 0.02f, back},         {step, neck}};
  MeshBuilder& m = b.chassis.trim;
  m.Paint(gear.frame).Mirrored([&] { m.ExtrudeX(rail, kRail - 0.07f, kRail + 0.07f); });
  m.Box({0, kUnderFloor + 0.03f, 0}, {1.3f, 0.08f, 1.4f});
  m.Paint(palette::kUnderside)
      .Span({-kRail, belly + 0.05f, gear.tail + 0.15f}, {kRail, back - 0.02f, kLegs - 0.3f});
  m.Cylinder({0, kUnderFloor - 0.1f, 0}, {0, kUnderFloor, 0}, 0.05f, 6);
  for (float z : gear.axles)
    m.Cylinder({-0.7f, gear.wheel.radius, z}, {0.7f, gear.wheel.radius, z}, 0.09f, 6);
  if (b.design.follower.empty()) return;
  m.Paint(0x595C62).Cylinder({0, back, b.design.LastAxle()},
                             {0, TrailerDesign::kKingpin, b.design.LastAxle()}, 0.45f, 10);
}

void AddMudguards(Build& b) {
  const VehicleDesign& gear = b.design.gear;
  const float r = gear.wheel.radius;
  MeshBuilder& m = b.chassis.In(Finish::Black);
  for (float z : gear.axles) {
    Outline guard = Arc({z, r}, r * 1.2f, 15, 165, 5);
    const Outline inside = Arc({z, r}, r * 1.2f - 0.03f, 165, 15, 5);
    guard.insert(guard.end(), inside.begin(), inside.end());
    m.Mirrored([&] { m.ExtrudeX(guard, 0.62f, kHalf - 0.01f); });
  }
}

// Between the legs and the wheels: two rails a side, a locker and a spare wheel.
void AddSideGuards(Build& b) {
  const VehicleDesign& gear = b.design.gear;
  const float front = kLegs - 0.45f, back = gear.axles.front() + 0.8f, x = kHalf - 0.05f;
  if (front - back < 1.2f || b.design.body == TrailerBody::Lowboy) return;
  MeshBuilder& m = b.chassis.trim;
  m.Mirrored([&] {
    m.Paint(palette::kAluminium);
    for (float y : {0.55f, 0.86f}) m.Beam({x, y, front}, {x, y, back}, {0.04f, 0.1f});
    m.Paint(gear.frame);
    for (float z : {front - 0.2f, back + 0.2f}) {
      m.Span({x - 0.07f, 0.5f, z - 0.03f}, {x - 0.02f, 0.95f, z + 0.03f});
      m.Span({kRail, 0.89f, z - 0.03f}, {x - 0.02f, 0.95f, z + 0.03f});
    }
  });
  const float z = (front + back) / 2;
  m.Paint(palette::kGreyPlastic).Box({0.85f, 0.74f, z}, {0.55f, 0.5f, 0.9f}, 0.03f);
  m.Paint(palette::kRubber).Cylinder({-0.6f, 0.45f, z}, {-0.6f, 0.72f, z}, 0.5f, 10);
}

}  // namespace

void AddChassis(Build& b) {
  AddAxles(b.chassis);
  AddFrame(b);
  AddMudguards(b);
  AddSideGuards(b);
  AddRearEnd(b.chassis);
}

MeshData LandingLegs(const TrailerDesign& design, bool down) {
  const float foot = down ? 0.03f : 0.42f, x = 0.68f;
  MeshBuilder m;
  m.Mirrored([&] {
    m.Paint(design.gear.frame)
        .Span({x - 0.08f, 0.55f, kLegs - 0.08f}, {x + 0.08f, kUnderFloor, kLegs + 0.08f});
    m.Paint(palette::kSteel)
        .Span({x - 0.05f, foot, kLegs - 0.05f}, {x + 0.05f, 0.56f, kLegs + 0.05f});
    m.Paint(palette::kIron).Box({x, foot, kLegs}, {0.26f, 0.06f, 0.32f});
  });
  m.Paint(design.gear.frame).Beam({-x, 0.68f, kLegs}, {x, 0.68f, kLegs}, {0.06f, 0.06f});
  m.Paint(palette::kSteel)
      .Tube({{-x, 0.95f, kLegs}, {-1, 0.95f, kLegs}, {-1, 0.7f, kLegs}, {-1.15f, 0.7f, kLegs}},
            0.015f, 4);
  return m.Take();
}

}  // namespace boleia::trailer
