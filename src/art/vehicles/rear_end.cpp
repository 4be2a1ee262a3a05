// The back of a truck's frame: lamps, striped bar, mud flaps, plate and the driver's motto.
#include "art/vehicles/assembly.h"

namespace boleia {
namespace {

// Spans are measured from the cluster's centre towards the vehicle's flank, and side mirrors them.
// The blinker's 0.14 to 0.25 gives a lens 0.11 wide, at 0.195 with side 1 and at -0.195 with side
// -1, so it is the outermost lens at both ends.
void AddLampCluster(Assembly& a, Vec3 centre, float side) {
  a.In(Finish::Black).Box(centre, {0.56f, 0.19f, 0.1f}, 0.02f);
  const std::pair<Lamp, Vec2> kLenses[] = {{Lamp::Reverse, {-0.25f, -0.15f}},
                                           {Lamp::Tail, {-0.135f, 0.125f}},
                                           {BlinkerOn(side), {0.14f, 0.25f}}};
  for (const auto& [lamp, span] : kLenses) {
    const Vec3 at = centre + Vec3(side * (span.x + span.y) / 2, 0, -0.05f);
    a.Lens(lamp).Box(at, {span.y - span.x, 0.135f, 0.03f});
    a.PlaceLamp(lamp, at - kForward * 0.03f);
  }
}

void AddStripedBar(Assembly& a, float half, float y, float z) {
  constexpr int kStripes = 8;
  constexpr float kHalfHeight = 0.065f;
  MeshBuilder& m = a.trim;
  m.Paint(palette::kSignWhite).Box({0, y, z + 0.04f}, {half * 2, kHalfHeight * 2, 0.08f});
  m.Mirrored([&] {
    const float step = (half - 0.1f) / kStripes, low = y - kHalfHeight, high = y + kHalfHeight;
    // Odd steps only, so that white shows between the reds. The foot of the last one, i = 7, ends
    // at step * 8 + 0.07, which is half - 0.03: the slant stays 3 cm inside the end of the bar.
    for (int i = 1; i < kStripes; i += 2) {
      const float x = step * i - 0.03f;
      m.Paint(palette::kSignRed)
          .Polygon(AtZ({{x, high}, {x + step, high}, {x + step + 0.1f, low}, {x + 0.1f, low}},
                       z - 0.005f),
                   -kForward);
    }
    m.Paint(a.design.frame)
        .Beam({0.38f, y, z + 0.1f}, {0.38f, a.design.FrameTop(), z + 0.25f}, {0.07f, 0.09f});
  });
}

void AddFlaps(Assembly& a) {
  const Axle& axle = a.model.axles.back();
  const Vec3 top(axle.track / 2, axle.radius * 1.25f, axle.z - axle.radius * 1.2f);
  // Set before the frame is asked about, so that a vehicle without flaps has the mount too.
  // AddRearEnd reads its z to hang a tractor's motto.
  a.model.mounts.mudFlap = top;
  if (!a.design.HasFrame()) return;
  for (float side : kSides) {
    const float x = top.x * side, foot = 0.17f;
    a.In(Finish::Black).Box({x, (top.y + foot) / 2, top.z}, {axle.width, top.y - foot, 0.02f});
    a.In(Finish::Silver).Box({x, foot + 0.02f, top.z}, {axle.width + 0.01f, 0.04f, 0.035f});
    a.Write(a.design.make, {x, foot + 0.17f, top.z - 0.016f}, -kForward,
            {axle.width * 0.85f, 0.17f}, palette::kSignWhite);
  }
}

}  // namespace

void AddRearEnd(Assembly& a) {
  const VehicleDesign& design = a.design;
  const Axle& axle = a.model.axles.back();
  // half reaches the outer faces of the last axle's wheels, so the axles must be in the model
  // before this runs.
  const float z = design.tail, half = (axle.track + axle.width) / 2, y = design.FrameTop() - 0.12f;
  a.model.mounts.tail = {0, y, z};
  AddFlaps(a);
  if (!design.HasFrame()) return;
  a.trim.Paint(design.frame).Box({0, y, z + 0.08f}, {half * 2 - 0.2f, 0.12f, 0.06f});
  for (float side : kSides) AddLampCluster(a, {side * (half - 0.3f), y, z + 0.04f}, side);
  AddNumberPlate(a, {0, y, z + 0.02f}, -kForward);
  if (design.body != Bodywork::FifthWheel) AddStripedBar(a, half - 0.05f, y - 0.44f, z);
  if (design.motto.empty()) return;
  // A tractor wears it between the mud flaps, a rigid under its lamps.
  const bool apron = design.body == Bodywork::FifthWheel;
  // Track less width is the gap between the wheels' inner faces, and 0.06 off that leaves 3 cm at
  // each end.
  const Vec2 board =
      apron ? Vec2(axle.track - axle.width - 0.06f, 0.36f) : Vec2(half * 2 - 0.4f, 0.22f);
  // A rigid's board spans y - 0.34 to y - 0.12. That fits between the lamp housings, which end at
  // y - 0.095, and the striped bar, which starts at y - 0.375.
  const Vec3 at = apron ? Vec3(0, 0.42f, a.model.mounts.mudFlap.z) : Vec3(0, y - 0.23f, z + 0.05f);
  a.In(Finish::Black).Box(at, {board, 0.02f});
  a.Write(design.motto, at - kForward * 0.018f, -kForward, board * 0.92f,
          apron ? palette::kAmberLens : palette::kSignWhite);
}

}  // namespace boleia
