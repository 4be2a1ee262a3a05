// Bumpers, and the grilles, lamps and badges that a cab's file lists for its two ends.
#include "art/vehicles/assembly.h"
#include "art/vehicles/hull.h"

namespace boleia {
namespace {

using Kind = Feature::Kind;

// One end of the vehicle.
class Face {
 public:
  // The surface is kept by reference. AddFaces passes a temporary, which lives only to the end of
  // that statement, so a Face must be used there and not stored.
  Face(Assembly& a, Projection from, const MeshData& surface)
      : a_(a),
        from_(from),
        out_(from == Projection::Front ? kForward : -kForward),
        surface_(surface) {}

  void Add(const std::vector<Feature>& features) {
    for (const Feature& feature : features) {
      // A feature on the centre line would be its own twin, so it is added once.
      if (feature.at.x != 0) Add(feature, -1);
      Add(feature, 1);
      // Each panel lies over those before it.
      if (feature.kind == Kind::Panel) lift_ += 0.003f;
    }
  }

 private:
  void Add(const Feature& f, float side) {
    const Vec2 at(f.at.x * side, f.at.y);
    switch (f.kind) {
      case Kind::Panel:
        a_.In(f.finish).Add(Print(surface_, from_, Shape(f, side), a_.ColorOf(f.finish), lift_));
        break;
      case Kind::Bars:
        AddBars(f, at);
        break;
      case Kind::Ribs:
        AddRibs(f, at);
        break;
      case Kind::Emblem:
        AddEmblem(f, On(at, 0.035f));
        break;
      case Kind::Make:
        a_.Write(a_.design.make, On(at, 0.02f), Facing(at, f.size.y), f.size, a_.ColorOf(f.finish));
        break;
      case Kind::Plate:
        AddNumberPlate(a_, On(at, 0.01f), out_);
        break;
      case Kind::RoundHead:
        AddRoundLamp(f, On(at, 0.04f));
        break;
      default:
        AddLamp(f, side, *f.LampOn(side));
        break;
    }
  }

  Vec3 On(Vec2 point, float proud) const {
    return PointOn(surface_, from_, point) + out_ * (lift_ + proud);
  }

  Vec3 Facing(Vec2 point, float height) const {
    // The slope is read from two points at the top and bottom of the text; the lift cancels out.
    // Taking that slope out of out_ makes the badge lean with a raked nose, and on an upright one
    // out_ stays as it was.
    const Vec3 up = On(point + Vec2(0, height / 2), 0) - On(point - Vec2(0, height / 2), 0);
    return Normalized(ProjectOnPlane(out_, up));
  }

  static Outline Shape(const Feature& f, float side) {
    return f.round > 0 ? Rounded(f.Corners(side), f.round, f.round > 0.05f ? 3 : 1)
                       : f.Corners(side);
  }

  void AddBars(const Feature& f, Vec2 at) {
    // A height of 0.4 with 5 bars gives a pitch of 0.08 and a thickness of 0.016 to each side.
    // `down` then runs 0.1, 0.3 up to 0.9, and with a taper each bar is shorter than the one
    // above.
    const float pitch = f.size.y / f.count, thick = std::min(pitch * 0.2f, 0.028f);
    for (int i = 0; i < f.count; ++i) {
      const float down = (i + 0.5f) / f.count, half = f.size.x / 2 - f.taper * down;
      Path path;
      for (float x : {-1.0f, -0.45f, 0.45f, 1.0f})
        path.push_back(On(at + Vec2(x * half, f.size.y * (0.5f - down)), 0.005f));
      a_.In(f.finish).Sweep(path, {{-0.025f, 0}, {0, thick}, {0.025f, 0}, {0, -thick}},
                            MeshBuilder::Ends::Open);
    }
  }

  void AddRibs(const Feature& f, Vec2 at) {
    for (int i = 0; i < f.count; ++i) {
      const Vec2 middle = at + Vec2(f.size.x * ((i + 0.5f) / f.count - 0.5f), 0),
                 half(0, f.size.y / 2);
      a_.In(f.finish).Cylinder(On(middle - half, 0.005f), On(middle + half, 0.005f), 0.018f, 4,
                               MeshBuilder::Ends::Open);
    }
  }

  // A shield with `count` sides and the maker's initial.
  void AddEmblem(const Feature& f, Vec3 at) {
    const auto shape = [&](float scale) {
      // The arc starts at the bottom and ends where it began, so the doubled last point is
      // dropped. With three sides the corners are at -90, 30 and 150 degrees.
      Outline outline = Arc({}, scale / 2, -90, 270, f.count);
      outline.pop_back();
      for (Vec2& p : outline) p = Vec2(at) + p * f.size;
      return outline;
    };
    a_.In(Finish::Chrome).ExtrudeZ(shape(1), at.z - out_.z * 0.05f, at.z);
    a_.In(Finish::Black).Polygon(AtZ(shape(0.8f), at.z + out_.z * 0.004f), out_);
    a_.Write(a_.design.make.substr(0, 1), at + out_ * 0.008f, out_, f.size * 0.62f,
             palette::kChrome);
  }

  void AddRoundLamp(const Feature& f, Vec3 at) {
    const float radius = f.size.x / 2;
    // The housing starts 20 cm inside, so it still meets the bodywork where the nose curves away.
    a_.In(Finish::Chrome).Cone(at - out_ * 0.2f, at, radius * 0.9f, radius * 1.18f, 10);
    a_.Lens(Lamp::Head).Cone(at, at + out_ * 0.025f, radius, radius * 0.55f, 10);
    a_.PlaceLamp(Lamp::Head, at + out_ * 0.03f);
  }

  void AddLamp(const Feature& f, float side, Lamp lamp) {
    const Outline shape = Shape(f, side);
    const Vec2 at(f.at.x * side, f.at.y);
    // A negative inset grows the outline by 16 mm, which leaves a frame round the lens.
    a_.In(f.finish).Add(Print(surface_, from_, Inset(shape, -0.016f), a_.ColorOf(f.finish), lift_));
    const Color color = lamp == Lamp::Extra ? palette::kClearLens : LensColor(lamp);
    const bool projectors = lamp == Lamp::Head;
    a_.Lens(lamp).Add(
        Print(surface_, from_, shape, color * (projectors ? 0.7f : 1), lift_ + 0.004f));
    for (int i = 0; projectors && i < f.count; ++i) {
      const float along = (i + 0.5f) / f.count - 0.5f,
                  radius = std::min(f.size.y, f.size.x / f.count) * 0.4f;
      // Two bulbs sit a quarter of the width either side of the middle. As in Feature::Corners,
      // only x is mirrored, so they rise with the slanted lens on both sides.
      const Vec2 centre = at + Vec2(along * (f.size.x - f.taper) * side, along * f.slant);
      a_.Lens(lamp).Add(
          Print(surface_, from_, Ellipse(centre, Vec2(radius), 8), kWhite, lift_ + 0.008f));
    }
    a_.PlaceLamp(lamp, On(at, 0.02f));
  }

  Assembly& a_;
  Projection from_;
  Vec3 out_;
  const MeshData& surface_;
  float lift_ = 0.007f;
};

// Wraps round the corners, as far as the nearest wheel arch.
MeshData BumperShell(const Assembly& a, float end, float arch, float corner, float bow) {
  const Bumper& bumper = a.cab.bumper;
  const float half = a.cab.Half() + (a.cab.bonnet.width > 0 ? 0.08f : 0.02f), bevel = 0.035f;
  // With the end at 3.0, a corner of 0.3 and no bow, the sides run back to 2.5, unless the arch is
  // ahead of that.
  const float back = std::max(arch, end - corner - bow - 0.2f);
  const Hull hull{{{bumper.bottom, end - bevel * 2, back, half - bevel},
                   {bumper.bottom + bevel * 2, end, back, half},
                   {bumper.top - bevel, end, back, half},
                   {bumper.top, end - bevel, back, half - bevel}},
                  corner,
                  0.01f,
                  bow};
  return hull.Build(a.ColorOf(bumper.finish));
}

// Only what is near the end, so that nothing is printed on the cab behind a bonnet.
MeshData EndOf(const Assembly& a, const MeshData& bumper, float z) {
  constexpr float kDepth = 0.7f;
  MeshData whole = a.skin;
  // The bumper is joined on so that plates and lamps can be placed on it as well as on the cab.
  whole.Append(bumper);
  return Cut(whole, Projection::Plan, Rectangle({-9, z - kDepth}, {9, z + kDepth}));
}

}  // namespace

void AddNumberPlate(Assembly& a, Vec3 centre, Vec3 facing) {
  // The plate is 20 mm thick, so the lettering stands 6 mm clear of it. Band and box keep to the x
  // and y axes, so `facing` has to be along z.
  const Vec3 face = centre + facing * 0.016f;
  a.In(Finish::White).Box(centre, {0.42f, 0.14f, 0.02f});
  a.trim.Paint(0x1E4FA8).Polygon(
      AtZ(Rectangle(Vec2(face) + Vec2(-0.21f, 0.04f), Vec2(face) + Vec2(0.21f, 0.07f)), face.z),
      facing);
  a.Write(a.design.plate, face - kUp * 0.016f, facing, {0.38f, 0.115f}, palette::kBlackPlastic);
}

void AddFaces(Assembly& a) {
  const Cab& cab = a.cab;
  const VehicleDesign& design = a.design;
  const float arch = design.wheel.radius * 1.2f, nose = cab.Nose() + cab.bumper.reach;
  const MeshData bumper =
      BumperShell(a, nose, design.axles.front() + arch, std::min(cab.corner, 0.3f), cab.bow);
  a.In(cab.bumper.finish).Add(bumper);
  Face(a, Projection::Front, EndOf(a, bumper, cab.Nose())).Add(cab.face);
  a.model.mounts.bumper = {0, (cab.bumper.bottom + cab.bumper.top) / 2, nose};
  // Only closed and tub bodies get a rear face here.
  if (design.HasFrame()) return;

  MeshData rear;
  // The rear bumper is built as a front one and turned about y, which changes the sign of z. A
  // tail at -3 gives an end of 3.06, which lands 6 cm behind it. With the last axle at -1.8 and an
  // arch of 0.6, the sides stop at 2.4, which becomes -2.4, just behind the wheel.
  rear.Append(BumperShell(a, 0.06f - design.tail, arch - design.axles.back(), cab.rearCorner, 0),
              Pose{{}, Euler(0, 180, 0)}.Matrix());
  a.In(cab.bumper.finish).Add(rear);
  Face(a, Projection::Back, EndOf(a, rear, design.tail)).Add(cab.tail);
}

}  // namespace boleia
