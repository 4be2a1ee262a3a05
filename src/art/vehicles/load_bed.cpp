// What a rigid truck or a pick-up carries its load on.
#include "art/kit/noise.h"
#include "art/kit/palette.h"
#include "art/vehicles/assembly.h"
#include "art/vehicles/hull.h"

namespace boleia {
namespace {

constexpr float kWall = 0.045f, kDeckDepth = 0.13f;

// Each wall is built along x from 0 to `length`, standing on y = 0 and looking along -z.

void Decal(MeshBuilder& m, const Outline& shape, float proud = 0.004f) {
  // Walls look along -z, so a larger `proud` brings the shape nearer the viewer. It has to exceed
  // whatever already stands out from the wall at that spot.
  m.Polygon(AtZ(shape, -proud), -kForward);
}

void AddReflectors(MeshBuilder& m, float length) {
  // At least three keeps the division by count - 1 from reaching zero. A wall of 4.4 gets five red
  // and white pairs, 0.99 apart. They sit below y = 0, on the edge of the deck.
  const int count = std::max(3, static_cast<int>(length / 0.8f));
  for (int i = 0; i < count; ++i) {
    const float x = Lerp(0.22f, length - 0.22f, static_cast<float>(i) / (count - 1));
    Decal(m.Paint(palette::kSignRed), Rectangle({x - 0.15f, -0.09f}, {x, -0.04f}));
    Decal(m.Paint(palette::kSignWhite), Rectangle({x, -0.09f}, {x + 0.15f, -0.04f}));
  }
}

// The hand-painted lines and lozenges of a wooden body.
void AddPinstripe(MeshBuilder& m, float from, float to, float y, Color line, Color lozenge) {
  const float middle = (from + to) / 2;
  for (float side : kSides) {
    // Each line stops 0.08 short of its bay's end, to leave room for the posts, and starts 0.03
    // clear of the lozenge.
    const float tip = middle + side * ((to - from) / 2 - 0.08f), root = middle + side * 0.13f;
    Decal(m.Paint(line), {{root, y},
                          {root + side * 0.05f, y + 0.022f},
                          {tip, y},
                          {root + side * 0.05f, y - 0.022f}});
  }
  Decal(m.Paint(lozenge),
        {{middle - 0.1f, y}, {middle, y + 0.05f}, {middle + 0.1f, y}, {middle, y - 0.05f}});
}

void AddPlankWall(Assembly& a, float length, int planks) {
  constexpr float kPitch = 0.19f;
  MeshBuilder& m = a.trim;
  const auto& colors = a.design.colors;
  const int bays = std::max(2, static_cast<int>(std::round(length / 1.0f)));
  for (int i = 0; i < planks; ++i) {
    const float y = kPitch * i + 0.02f;
    m.Paint(i + 1 == planks ? colors[0] : a.design.bed * Lerp(0.92f, 1.04f, CellNoise(i, bays)));
    m.Span({0, y, 0}, {length, y + kPitch - 0.025f, kWall});
    // The top plank and every third one stay bare. Of three planks the lower two are striped; of
    // six, the first, second, fourth and fifth. Odd planks swap the two colours.
    for (int bay = 0; bay < bays && i + 1 < planks && i % 3 < 2; ++bay) {
      AddPinstripe(m, length * bay / bays, length * (bay + 1) / bays, y + 0.083f,
                   colors[i % 2 ? 2 : 0], colors[i % 2 ? 0 : 2]);
    }
  }
  for (int i = 0; i <= bays; ++i) {
    const float x = Lerp(0.04f, length - 0.04f, static_cast<float>(i) / bays);
    m.Paint(colors[0] * 0.72f)
        .Span({x - 0.035f, -0.02f, -0.025f}, {x + 0.035f, kPitch * planks + 0.02f, 0.01f});
  }
}

void AddSteelWall(Assembly& a, float length, float height) {
  MeshBuilder& m = a.trim;
  const int bays = std::max(1, static_cast<int>(std::round(length / 1.9f)));
  m.Paint(a.design.bed * 0.88f).Span({0, 0, 0}, {length, height, kWall});
  // Ribs are set from the top edge down, so the top one keeps its place whatever the height. At
  // 0.58 they fall at 0.55, 0.37, 0.19 and 0.01.
  for (float y = height - 0.03f; y > 0; y -= 0.18f) {
    m.Paint(a.design.bed).Span({0, y - 0.03f, -0.018f}, {length, y + 0.035f, 0.01f});
  }
  for (int i = 0; i <= bays; ++i) {
    const float x = Lerp(0.05f, length - 0.05f, static_cast<float>(i) / bays);
    m.Paint(a.design.colors[0])
        .Span({x - 0.05f, -0.02f, -0.03f}, {x + 0.05f, height + 0.02f, kWall + 0.01f});
    // The post's face is already 0.03 out, so the default of 0.004 would bury this inside it.
    Decal(m.Paint(palette::kIron),
          Rectangle({x - 0.015f, height - 0.22f}, {x + 0.015f, height - 0.06f}), 0.035f);
  }
}

void AddWall(Assembly& a, Vec3 start, float yaw, float length) {
  // Everything below is drawn in the wall's own space, so the placement has to last until the
  // function returns.
  const auto placed = a.trim.At(start, {0, yaw, 0});
  AddReflectors(a.trim, length);
  if (a.design.body == Bodywork::Timber) AddPlankWall(a, length, 3);
  if (a.design.body == Bodywork::Grain) AddPlankWall(a, length, 6);
  if (a.design.body == Bodywork::Dropside) AddSteelWall(a, length, 0.58f);
}

// Solid below, and barred where the driver looks through it.
void AddHeadboard(Assembly& a, const Bounds& room) {
  MeshBuilder& m = a.trim;
  const float half = room.max.x + kWall, z = room.max.z, floor = room.min.y;
  // The bars reach past the cab's header, or 1.3 above the floor if that is higher. The solid part
  // roughly matches the side walls: six planks of 0.19 come to 1.14, beside 1.15 here.
  const float top = std::max(a.cab.header + 0.08f, floor + 1.3f),
              solid = floor + (a.design.body == Bodywork::Grain ? 1.15f : 0.62f);
  m.Paint(a.design.bed * 0.85f).Span({-half, floor, z}, {half, solid, z + kWall});
  m.Paint(a.design.colors[0] * 0.8f);
  m.Sweep(AtZ({{-half + 0.04f, floor},
               {-half + 0.04f, top - 0.25f},
               {-half + 0.25f, top},
               {half - 0.25f, top},
               {half - 0.04f, top - 0.25f},
               {half - 0.04f, floor}},
              z + 0.02f),
          Rectangle(Vec2(-0.042f), Vec2(0.042f)));
  for (int i = -2; i <= 2; ++i)
    m.Paint(a.design.bed)
        .Box({i * half / 3, (solid + top) / 2, z + 0.02f}, {0.06f, top - solid, 0.035f});
}

void AddDeck(Assembly& a, const Bounds& room) {
  constexpr int kBoards = 9;
  MeshBuilder& m = a.trim;
  const float half = room.max.x + kWall, floor = room.min.y, back = a.design.tail,
              front = room.max.z + kWall;
  // The deck's top is kept 0.01 under the floor, so that it doesn't share a plane with the boards
  // and shows as a dark line in the gaps between them.
  m.Paint(a.design.colors[0] * 0.55f)
      .Span({-half, floor - kDeckDepth, back}, {half, floor - 0.01f, front});
  m.Paint(palette::kUnderside)
      .Span({-0.44f, a.design.FrameTop(), back + 0.15f}, {0.44f, floor - kDeckDepth, front});
  for (int i = 0; i < kBoards; ++i) {
    const float width = room.Extent().x / kBoards, x = room.min.x + width * i;
    m.Paint(palette::kWood * Lerp(0.62f, 0.85f, CellNoise(i, 7)));
    m.Polygon(AtY(Rectangle({x + 0.006f, room.min.z}, {x + width - 0.006f, room.max.z}), floor),
              kUp);
  }
  for (float z = back + 0.4f; z < front; z += 1.5f) {
    MeshBuilder& marker = a.Lens(Lamp::Extra);
    marker.Mirrored([&] {
      marker.Box({half - 0.02f, floor - kDeckDepth - 0.025f, z}, {0.04f, 0.05f, 0.11f});
    });
  }
}

void AddTub(Assembly& a) {
  const Cab& cab = a.cab;
  const float half = cab.Half(), front = cab.Back() - 0.02f, back = a.design.tail, top = cab.belt;
  const Hull hull{{{cab.sill, front, back, half - 0.02f},
                   {top - 0.2f, front, back, half},
                   {top, front, back + 0.02f, half - 0.02f}},
                  0.03f,
                  cab.rearCorner};
  MeshData tub = hull.Build(a.design.colors[0]);
  // The skin takes the tub whole, before the cuts below change it in place. The paint takes it
  // afterwards, with its opening and arches.
  a.skin.Append(tub);
  const Bounds room{{-half + 0.12f, a.design.wheel.radius * 2.25f, back + 0.1f},
                    {half - 0.12f, top + 0.7f, front - 0.08f}};
  const Outline opening = Rectangle(Flat(room.min), Flat(room.max));
  Cut(tub, Projection::Plan, opening);
  CutArches(a, tub);
  a.paint.Add(tub);
  const auto liner = a.trim.Here();
  // The loft is left open at both ends, as the floor is added separately and the top must stay
  // open. Its faces are then flipped, from the mark onwards, because the liner is seen from
  // inside.
  a.In(Finish::Grey)
      .Loft({AtY(opening, room.min.y), AtY(opening, top)}, MeshBuilder::Ends::Open)
      .Flip(liner);
  a.In(Finish::Black).Polygon(AtY(opening, room.min.y), kUp);
  const float x = half - 0.1f, hoop = cab.roof - 0.06f, z = front - 0.12f;
  MeshBuilder& bar = a.In(Finish::Chrome);
  bar.Tube(AtZ({{-x, top},
                {-x + 0.12f, hoop - 0.08f},
                {-x + 0.24f, hoop},
                {x - 0.24f, hoop},
                {x - 0.12f, hoop - 0.08f},
                {x, top}},
               z),
           0.035f);
  bar.Mirrored([&] { bar.Cylinder({x - 0.12f, hoop - 0.1f, z}, {x, top, z - 0.7f}, 0.03f, 6); });
  a.model.mounts.cargo = room;
}

}  // namespace

void AddLoadBed(Assembly& a) {
  const VehicleDesign& design = a.design;
  const Cab& cab = a.cab;
  if (design.body == Bodywork::Tub) return AddTub(a);
  if (design.body == Bodywork::FifthWheel) return;
  // A closed body gets no bed of its own, only the bounds for its cargo, which end 0.4 behind the
  // door.
  if (design.body == Bodywork::Closed) {
    // The hold: a van's load space, or the lockers under a coach's floor.
    const float top = cab.windows > 0 ? cab.belt - 0.1f : cab.header, half = cab.HalfAt(top) - 0.2f;
    a.model.mounts.cargo = {{-half, cab.sill + 0.2f, design.tail + 0.3f},
                            {half, top, cab.front - cab.door - 0.4f}};
    return;
  }
  const Axle& axle = a.model.axles.back();
  // The bed reaches 0.03 past the outer face of the last axle's tyres: a track of 2.0 and a width
  // of 0.5 give 1.28. At least one axle must be in the model by now.
  const float half = (axle.track + axle.width) / 2 + 0.03f, floor = design.FrameTop() + 0.29f;
  const float front = cab.Back() - (design.Has(Extra::Stacks) ? 0.38f : 0.14f),
              length = front - design.tail;
  // The room is measured inside the walls, while AddDeck and AddHeadboard add kWall back to find
  // the outer edge. Change one and the others must follow.
  const Bounds room{{-half + kWall, floor, design.tail + kWall},
                    {half - kWall, floor + half * 1.85f, front - kWall}};
  a.model.mounts.cargo = room;
  AddDeck(a, room);
  AddHeadboard(a, room);
  AddWall(a, {-half, floor, design.tail}, 0, half * 2);
  // The side walls start 0.002 ahead of the tail, so their ends don't share a plane with the rear
  // wall's face. The headboard closes the front, so no fourth wall is needed.
  a.trim.Mirrored([&] { AddWall(a, {half, floor, design.tail + 0.002f}, -90, length); });
}

}  // namespace boleia
