// The cab's shell: panels, livery, windows, wheel arches and doors.
#include "art/vehicles/assembly.h"
#include "art/vehicles/hull.h"

namespace boleia {
namespace {

// Seams lie higher than stripes, so a door's outline stays visible where a stripe crosses it.
constexpr float kStripeLift = 0.003f, kSeamLift = 0.007f;
constexpr Color kLining = Color::Hex(0xB4B7BA);

MeshData Livery(const Assembly& a) {
  const Cab& cab = a.cab;
  const auto place = [&](Vec3 point, float edge) {
    const float up = point.y + point.z * edge;
    const float nose = cab.Nose() + 0.06f, back = cab.Back() - cab.boot - 0.01f;
    return Vec2(nose + (back - nose) * point.x,
                cab.belt + (up - 1) * (up < 1 ? cab.belt - cab.sill : cab.roof - cab.belt));
  };
  MeshData stripes;
  for (const Stripe& stripe : a.design.livery) {
    // Each pair of neighbouring points makes one quad, so a stripe with fewer than two points
    // draws nothing.
    for (size_t i = 1; i < stripe.points.size(); ++i) {
      const Vec3 from = stripe.points[i - 1], to = stripe.points[i];
      const Outline shape{place(from, -0.5f), place(to, -0.5f), place(to, 0.5f), place(from, 0.5f)};
      stripes.Append(
          Print(a.skin, Projection::Through, shape, a.design.colors[stripe.color], kStripeLift));
    }
  }
  return stripes;
}

// The shell, and the stripes on it, which every opening goes through too.
struct Panels {
  MeshData shell, stripes;
};

// Returns the pane.
MeshData Glaze(Assembly& a, Panels& panels, Projection from, const Outline& corners) {
  constexpr float kSeal = 0.018f;
  Cut(panels.stripes, from, corners);
  // The hole is square; a seal that fills its corners rounds the pane.
  MeshData seal = Cut(panels.shell, from, corners);
  // Cut leaves the hole in the mesh it is given and returns the piece that came out. After this
  // second cut `seal` is only a rim, 0.018 wide along the edges and wider in the corners.
  MeshData pane = Cut(seal, from, Rounded(Inset(corners, kSeal), a.cab.classic ? 0.11f : 0.06f, 2));
  // This mark limits the recolouring and the second side to the seal. Without it they would also
  // change what trim held before.
  const auto rubber = a.trim.Here();
  a.trim.Add(seal)
      .Edit([](Vertex& v) { v.color = palette::kBlackPlastic; }, rubber)
      .TwoSided(rubber);
  for (Vertex& v : pane.vertices) v.color = palette::kWindowTint.WithAlpha(0.62f);
  a.glass.Add(pane);
  return pane;
}

void AddWindows(Assembly& a, Panels& panels) {
  const Cab& cab = a.cab;
  MeshBuilder screen;
  // The windscreen's pane ends up twice: tinted in a.glass with the others, and here as a mesh of
  // its own with flat texture coordinates and plain white vertices.
  screen.Add(Glaze(a, panels, Projection::Front, WindscreenShape(cab)));
  screen.PlanarUv({}, kRight, kUp).Edit([](Vertex& v) { v.color = kWhite; });
  a.model.windscreen = screen.TwoSided().Take();
  if (cab.splitScreen) {
    a.In(Finish::Paint)
        .Beam({0, cab.belt, cab.front}, {0, cab.header, cab.FrontAt(cab.header)}, {0.035f, 0.03f});
  }
  for (const Outline& shape : SideWindowShapes(cab)) Glaze(a, panels, Projection::Sides, shape);
  if (cab.rearWindow) Glaze(a, panels, Projection::Back, RearWindowShape(cab));
}

// The same panels from within.
void AddLining(Assembly& a, const MeshData& shell) {
  const Cab& cab = a.cab;
  // In (z, y). The margins of 1 at the back and above the roof keep those edges clear of the
  // shell, so the sill is where the lining is trimmed.
  const Outline cabin =
      Rectangle({cab.Back() - 1, cab.sill + 0.01f}, {cab.front + 0.1f, cab.roof + 1});
  const auto lining = a.interior.Here();
  // No lift is needed, because the flipped copy faces inwards and is seen only from the other side
  // of the panel.
  a.interior.Add(Print(shell, Projection::Through, cabin, kLining, 0)).Flip(lining);
  a.interior.DarkenBelow(cab.belt - 0.2f, cab.header, 0.7f, lining);
}

void AddSeam(Assembly& a, Vec2 from, Vec2 to) {
  // `across` is half the width, which makes a seam 0.014 wide. The two ends must differ, or there
  // is no direction to normalize.
  const Vec2 along = Normalized(to - from), across = Vec2(-along.y, along.x) * 0.007f;
  a.trim.Add(Print(a.skin, Projection::Sides,
                   {from - across, to - across, to + across, from + across},
                   a.design.colors[0] * 0.3f, kSeamLift));
}

void AddDoors(Assembly& a) {
  const Cab& cab = a.cab;
  const float rear = cab.front - cab.door, front = cab.front - cab.bow - cab.corner * 0.9f;
  const float archTop = a.design.wheel.radius * 2.2f + 0.08f;
  // When the door reaches ahead of the front axle, its foot has to stay above the wheel arch: a
  // wheel radius of 0.5 puts it at 1.18. Otherwise the door runs down almost to the sill.
  const bool overWheel = front > a.design.axles[0];
  const float foot = overWheel ? archTop : cab.sill + 0.08f;
  AddSeam(a, {rear, cab.header}, {rear, foot});
  AddSeam(a, {rear, foot}, {front, foot});
  AddSeam(a, {front, foot}, {front, cab.belt - 0.08f});
  MeshBuilder& handles = a.In(a.Fittings());
  const float grip = cab.belt - (a.design.Heavy() ? 0.3f : 0.12f);
  handles.Mirrored([&] {
    handles.Box({cab.Half() + 0.01f, grip, rear + 0.17f}, {0.04f, 0.04f, 0.18f});
  });
  a.model.mounts.doors = {Vec3(-cab.Half() - 0.7f, 0, rear + 0.4f),
                          Vec3(cab.Half() + 0.7f, 0, rear + 0.4f)};
  if (!a.design.HasFrame()) return;

  // The steps go ahead of the wheel in the first case and behind it in the second. With a radius
  // of 0.5, the near end of the steps is 0.69 ahead of the axle or at least 0.625 behind it, so
  // they clear the tyre both ways.
  const float stepZ =
      overWheel ? a.design.axles[0] + a.design.wheel.radius * 1.2f + 0.27f
                : std::min(rear + 0.4f, a.design.axles[0] - a.design.wheel.radius * 1.2f - 0.4f);
  const float length = overWheel ? 0.36f : 0.75f,
              low = overWheel ? cab.sill + 0.06f : cab.sill - 0.26f;
  if (overWheel) {
    const Outline well = Rectangle({stepZ - length / 2, low}, {stepZ + length / 2, foot - 0.08f});
    a.trim.Add(Print(a.skin, Projection::Sides, well, palette::kUnderside, kSeamLift));
  }
  a.trim.Mirrored([&] {
    if (!overWheel)
      a.In(Finish::Black)
          .Box({cab.Half() - 0.3f, low + 0.15f, stepZ}, {0.4f, 0.34f, length - 0.06f});
    // A step is added every 0.29 until one would come within 0.1 of the door's foot. From 0.56 to
    // a foot at 1.18 that gives two, at 0.56 and 0.85.
    for (float y = low; y < foot - 0.1f; y += 0.29f) {
      a.In(Finish::Silver).Box({cab.Half() - 0.09f, y, stepZ}, {0.26f, 0.035f, length});
    }
  });
}

// Pressed ribs, and the maker's name.
void AddBackWall(Assembly& a) {
  const Cab& cab = a.cab;
  const float half = cab.Half() - cab.rearCorner - 0.14f;
  const float top = cab.rearWindow ? cab.belt - 0.05f : cab.roof - cab.crown - 0.1f;
  // Below a rear window there is room for two ribs, at 0.05 and 0.35 under the belt. Without one
  // they start near the roof.
  for (float y = top; y > cab.belt - 0.6f; y -= 0.3f) {
    a.In(Finish::Paint)
        .Paint(a.design.colors[0] * 0.86f)
        .ExtrudeX({{cab.Back() - 0.002f, y - 0.05f},
                   {cab.Back() - 0.025f, y},
                   {cab.Back() - 0.002f, y + 0.05f}},
                  -half, half);
  }
  if (cab.rearWindow) return;
  a.Write(a.design.make, {0, top - 0.15f, cab.Back() - 0.012f}, -kForward, {half * 1.4f, 0.24f},
          a.design.colors[1]);
}

}  // namespace

void CutArches(Assembly& a, MeshData& panels) {
  const Bounds body = panels.ComputeBounds();
  const bool round = a.cab.classic || !a.design.HasFrame();
  for (const Axle& axle : a.model.axles) {
    if (axle.z > body.max.z || axle.z < body.min.z) continue;
    const Outline arch = ArchShape(axle.z, axle.radius, body.min.y - 0.01f, round);
    // The widest point of the pieces that were cut out tells how far out the panel is at this
    // axle, so the lining and the lip follow a body that narrows.
    const float half = Cut(panels, Projection::Through, arch).ComputeBounds().max.x;
    const auto well = a.trim.Here();
    // The well's inner wall stands 0.16 inside the tyre: a track of 2 and a width of 0.3 put it at
    // 0.69.
    const float inner = axle.track / 2 - axle.width / 2 - 0.16f;
    a.trim.Paint(palette::kUnderside).Mirrored([&] {
      a.trim.Surface({AtX(arch, inner), AtX(arch, half - 0.02f)}).Polygon(AtX(arch, inner));
    });
    a.trim.TwoSided(well);
    MeshBuilder& lip = a.In(a.cab.classic ? Finish::Paint : Finish::Grey);
    const float size = axle.radius * 0.075f;
    lip.Mirrored([&] { lip.Tube(AtX(arch, half - 0.005f), size * 1.4f, 4); });
  }
}

void AddCab(Assembly& a) {
  const Cab& cab = a.cab;
  const Hull hull = CabHull(cab);
  const MeshData bonnet = NarrowBonnet(cab, a.design.colors[0]);
  Panels panels{hull.Build(a.design.colors[0])};
  // The skin is copied before any opening is cut, so that stripes and seams can be laid on whole
  // panels.
  a.skin = panels.shell;
  a.skin.Append(bonnet);
  panels.stripes = Livery(a);
  AddWindows(a, panels);
  // The lining has to come after the windows, so that it has the same holes, and before the bonnet
  // and stripes join the shell, which would otherwise be lined as well. The arches come last and
  // so go through shell, bonnet and stripes in one cut.
  AddLining(a, panels.shell);
  panels.shell.Append(bonnet);
  panels.shell.Append(panels.stripes);
  CutArches(a, panels.shell);
  a.paint.Add(panels.shell);
  AddDoors(a);
  if (a.design.HasFrame()) AddBackWall(a);

  const Hull::Level& top = hull.levels.back();
  a.model.mounts.cab = {{-cab.Half(), cab.sill, cab.Back()}, {cab.Half(), cab.roof, cab.front}};
  a.model.mounts.roof = {{-top.half, cab.header, top.back},
                         {top.half, cab.roof, top.front - cab.bow}};
}

}  // namespace boleia
