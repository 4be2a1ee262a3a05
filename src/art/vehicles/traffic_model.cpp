/*
 * Builds a vehicle as one cheap mesh, together with the loose wheels and lit lenses that go with
 * it. TrafficBuilder gathers solid shapes in m_, keeps a copy of the bare hull in skin_, and lays
 * windows, arches and lamps on that copy as thin prints instead of modelling them. Wheels gather
 * apart in still_, so that the shell can be had without them and the body with them. A design with
 * a frame gets a load, others get the features of their back. Shading and bounds come last, once
 * all the parts are in.
 */
#include "art/vehicles/traffic_model.h"

#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "art/kit/stencil.h"
#include "art/vehicles/hull.h"
#include "art/vehicles/vehicle_colors.h"
#include "art/vehicles/wheels.h"

namespace boleia {
namespace {

constexpr float kLayer = 0.012f;  // between prints: enough to keep them apart at a distance
// The body darkens towards its foot, from this share of its colour at this height.
constexpr float kFootShade = 0.7f, kFootFrom = 0.1f, kFootRise = 0.5f;  // m above the sill
constexpr Color kGlazing = Color::Hex(0x2B3F4E), kDarkHeadLamp = Color::Hex(0xA9B8C2);

class TrafficBuilder {
 public:
  TrafficBuilder(const VehicleDesign& design, Color paint) : design_(design), paint_(paint) {}

  // AddShell must come first, because the later steps print on the skin_ that it fills. A builder
  // serves once: this empties m_ and moves model_ out.
  TrafficModel Build() {
    AddShell();
    AddWindows();
    AddWheels();
    AddFeatures(Projection::Front, cab_.face);
    if (design_.HasFrame())
      AddLoad();
    else
      AddFeatures(Projection::Back, cab_.tail);
    // Shading waits until the lamps and the load are in m_, so that they darken along with the
    // hull. The wheels are not in m_ and bring a shade of their own from AddWheels.
    model_.shell = m_.DarkenBelow(kFootFrom, cab_.sill + kFootRise, kFootShade).Take();
    model_.body = model_.shell;
    model_.body.Append(still_);
    model_.bounds = model_.body.ComputeBounds();
    model_.shadow = ContactShadow(model_.bounds);
    return std::move(model_);
  }

 private:
  // The gap is measured from the bare skin_, not from earlier prints, so a print that is to lie
  // over another needs a higher layer.
  void Stamp(Projection from, const Outline& shape, Color color, int layer = 1) {
    m_.Add(Print(skin_, from, shape, color, kLayer * layer));
  }

  void AddShell() {
    const float half = cab_.Half();
    m_.Add(CabHull(cab_, 1).Build(paint_)).Add(NarrowBonnet(cab_, paint_, 1));
    if (design_.body == Bodywork::Tub) {
      m_.Paint(paint_).Span({-half, cab_.sill, design_.tail},
                            {half, cab_.belt, cab_.Back() + 0.05f});
    }
    // Copied at this point so that a tub's flanks can take prints, while the slab and the bumpers
    // added below cannot.
    skin_ = m_.mesh;
    // The tub is not hollow: a dark slab, 8 cm in from the flanks and 3 cm above the belt, passes
    // for its inside.
    if (design_.body == Bodywork::Tub) {
      m_.Paint(palette::kBlackPlastic)
          .Span({0.08f - half, cab_.belt, design_.tail + 0.06f},
                {half - 0.08f, cab_.belt + 0.03f, cab_.Back()});
    }
    // end is the z of the bumper's outer face, and way is 1 at the front and -1 at the back. With
    // end 2, way 1 and corner 0.1, the corners are cut back to 1.86 and the sides run on to 1.71;
    // with end -2 and way -1 these become -1.86 and -1.71.
    const auto bumper = [&](float end, float way, float corner) {
      const float cut = end - way * (corner + 0.04f), root = cut - way * 0.15f, x = half + 0.02f;
      m_.Paint(cab_.classic ? palette::kAluminium : palette::kGreyPlastic);
      m_.ExtrudeY(
          {{-x, root}, {-x, cut}, {corner - x, end}, {x - corner, end}, {x, cut}, {x, root}},
          cab_.bumper.bottom, cab_.bumper.top - 0.06f);
    };
    bumper(cab_.Nose() + cab_.bumper.reach - cab_.bow * 0.5f, 1, cab_.corner);
    if (!design_.HasFrame()) bumper(design_.tail - 0.06f, -1, cab_.rearCorner * 0.7f);
    if (design_.Heavy()) {
      Stamp(Projection::Sides,
            Rectangle({cab_.Back(), cab_.belt - 0.45f}, {cab_.front - 0.4f, cab_.belt - 0.25f}),
            design_.colors[1]);
    }
  }

  void AddWindows() {
    // The inset leaves a rim of paint round the glass.
    Stamp(Projection::Front, Inset(WindscreenShape(cab_), 0.03f), kGlazing);
    for (const Outline& shape : SideWindowShapes(cab_))
      Stamp(Projection::Sides, Inset(shape, 0.02f), kGlazing);
    if (cab_.rearWindow && !design_.HasFrame())
      Stamp(Projection::Back, RearWindowShape(cab_), kGlazing);
  }

  // They stand just proud of the flanks, over a painted arch. Each is also kept apart, centred on
  // its hub, for a car near enough to be seen rolling.
  void AddWheels() {
    const float r = design_.wheel.radius,
                face = cab_.Half() + (cab_.bonnet.width > 0 ? 0.09f : 0.03f);
    // Evenly, as the body's foot is at the hub's height: a shade that turned with it would show.
    const float shade = Lerp(kFootShade, 1, InverseLerp(kFootFrom, cab_.sill + kFootRise, r));
    for (int axle = 0; axle < std::ssize(design_.axles); ++axle) {
      const float z = design_.axles[axle];
      Stamp(Projection::Sides, ArchShape(z, r * 0.97f, 0, false), palette::kUnderside);
      // On a heavy design one wheel of double width passes for twin tyres on the axles behind the
      // middle. Wheel grows inwards from its outer face, so the extra width does not stick out.
      const float width = design_.wheel.width * (design_.Heavy() && z < 0 ? 2 : 1);
      const MeshData wheel = Wheel(width, shade, 0);
      const Vec3 hub{face, r, z}, mirror{-1, 1, 1};
      still_.Append(wheel, Pose{hub}.Matrix());
      still_.Append(wheel, Pose{hub * mirror}.Matrix(mirror));
      const auto placed = [&](const Pose& pose, const Vec3& scale) {
        return [pose, scale](const MeshData& one, MeshData& to) {
          to.Append(one, pose.Matrix(scale));
        };
      };
      // A steered wheel has to turn about its own hub, so each gets an entry, the right one first.
      // Two axles with one steered make three entries: right, left and the rear pair.
      if (axle < design_.steered) {
        TrafficWheel right{.hub = hub, .steered = true}, left{.hub = hub * mirror, .steered = true};
        AddLooks(right, width, shade, {placed({}, Vec3(1))});
        AddLooks(left, width, shade, {placed({}, mirror)});
        model_.wheels.push_back(std::move(right));
        model_.wheels.push_back(std::move(left));
      } else {
        // The pair's hub is on the centre line and both wheels are set into the mesh at their
        // distance from it, so that one turn about x rolls them together.
        TrafficWheel pair{.hub = {0, r, z}};
        AddLooks(pair, width, shade,
                 {placed({kRight * face}, Vec3(1)), placed({-kRight * face}, mirror)});
        model_.wheels.push_back(std::move(pair));
      }
    }
  }

  using Placing = std::function<void(const MeshData&, MeshData&)>;

  // Each look of the right wheel, from sharp to blurred, put where each placing puts it.
  void AddLooks(TrafficWheel& to, float width, float shade,
                const std::vector<Placing>& placings) const {
    const auto place = [&](float blur, MeshData& mesh) {
      const MeshData one = Wheel(width, shade, blur);
      for (const Placing& placing : placings) placing(one, mesh);
    };
    place(0, to.mesh);
    // Keeps the order of kRimBlurs, so an index into one fits the other.
    for (const float blur : kRimBlurs) place(blur, to.blurred.emplace_back());
  }

  // The right one, turning about x through the middle of its outer face. Without slots a turning
  // disc looks like a still one; turning fast, they smear into a ring by `blur`.
  MeshData Wheel(float width, float shade, float blur) const {
    constexpr int kSides = 10, kSlots = TrafficModel::kSlots;
    const float r = design_.wheel.radius, inner = r * 0.22f, outer = r * 0.46f;
    const Outline tyre = Ellipse({}, Vec2(r), kSides);
    MeshBuilder m;
    // The tyre is open on its inner side, which faces the vehicle; the polygon below closes the
    // outer one.
    m.Paint(palette::kRubber).Loft({AtX(tyre, -width), AtX(tyre, 0)}, MeshBuilder::Ends::Open);
    m.Polygon(AtX(tyre, 0), kRight);
    // Disc, blurred ring and slots lie at 0.5, 0.75 and 1 of kLayer, so that none of them shares a
    // plane with another.
    m.Paint(palette::kAluminium).Polygon(AtX(Ellipse({}, Vec2(r * 0.58f), 8), kLayer / 2), kRight);
    // Of the ring, at its middle.
    const float covered = kSlots * 0.14f / (2 * kPi * 0.34f);
    // Four slots 0.14 r wide on a circle of 0.34 r cover 0.56 / 2.14, so the ring's mean colour is
    // about 26% of the way to dark.
    const Color ring = Lerp(palette::kAluminium, palette::kUnderside, covered);
    if (blur > 0) {
      const auto facing = m.At({}, {0, 0, -90});
      m.Paint(Lerp(palette::kAluminium, ring, blur))
          .Lathe({{outer, kLayer * 0.75f}, {inner, kLayer * 0.75f}}, 8);
    }
    // Ring and slots near the same mean as blur grows. At 0.5 the ring is 13% dark and the slots
    // 63%; at 1 they would match, so the slots are left out.
    for (int slot = 0; slot < kSlots && blur < 1; ++slot) {
      const auto turned = m.At({}, {360.0f * slot / kSlots, 0, 0});
      m.Paint(Lerp(palette::kUnderside, ring, blur))
          .Polygon(AtX(Rectangle({-r * 0.07f, inner}, {r * 0.07f, outer}), kLayer), kRight);
    }
    // One factor for the whole wheel, worked out by AddWheels. With the sill at 0.4 m and a radius
    // of 0.3 m, the hub is a quarter of the way from 0.1 to 0.9 m, which gives 0.775.
    return m.Shade([&](const Vertex&) { return shade; }).Take();
  }

  // The lens is used twice: darkened, as part of the body, then pushed out by one more layer and
  // brightened for its lamp's group. It is taken by value because both passes rewrite its
  // vertices.
  void AddLamp(Lamp lamp, MeshData lens) {
    const Color color = LensColor(lamp);
    for (Vertex& v : lens.vertices) v.color = lamp == Lamp::Head ? kDarkHeadLamp : color * 0.8f;
    m_.Add(lens);
    for (Vertex& v : lens.vertices) {
      v.position += v.normal * kLayer;
      v.color = Lerp(color * 1.3f, kWhite, 0.12f);
    }
    LampGroup& group = model_.lamps[static_cast<size_t>(lamp)];
    group.lenses.Append(lens);
    group.positions.push_back(lens.ComputeBounds().Centre());
  }

  // Only the lamps and the grille.
  void AddFeatures(Projection from, const std::vector<Feature>& features) {
    const float end = from == Projection::Front ? cab_.Nose() : design_.tail;
    // Only the skin within 0.6 m of this end takes the prints, so that they do not land on
    // surfaces farther along the vehicle.
    const MeshData surface =
        Print(skin_, Projection::Plan, Rectangle({-9, end - 0.6f}, {9, end + 0.6f}), paint_, 0);
    for (const Feature& f : features) {
      const bool grille = f.kind == Feature::Kind::Panel && f.finish == Finish::Black &&
                          f.size.y > 0.12f && f.at.y > cab_.bumper.top;
      if (grille && f.size.x > 0.1f)
        m_.Add(Print(surface, from, f.Corners(1), palette::kBlackPlastic, kLayer));
      if (f.kind == Feature::Kind::Plate && f.at.y > cab_.bumper.top)
        m_.Add(Print(surface, from, f.Corners(1), palette::kSignWhite, kLayer));
      // Left before right, the order that LampGroup promises for its positions.
      for (float side : {-1.0f, 1.0f}) {
        const std::optional<Lamp> lamp = f.LampOn(side);
        // Nothing else here adds these two lamps, so their groups stay empty in a TrafficModel.
        if (!lamp || lamp == Lamp::Extra || lamp == Lamp::Reverse) continue;
        // Two layers out, to clear a grille or plate printed at one. The white does not matter, as
        // AddLamp recolours every vertex.
        AddLamp(*lamp, Print(surface, from, f.Corners(side), kWhite, kLayer * 2));
      }
    }
  }

  void AddSheetedLoad(const Bounds& load) {
    // With the floor at 1.2 and the top at 2.9, the rail is at 1.9, the ridge at 3.0 and the
    // sheet's shoulders at 2.75.
    const float rail = load.min.y + 0.7f, ridge = load.max.y + 0.1f, x = load.max.x + 0.02f;
    m_.Paint(design_.bed).Span(load.min, {load.max.x, rail, load.max.z});
    m_.Paint(paint_).Span(load.min + Vec3(-kLayer, 0.25f, -kLayer),
                          {load.max.x + kLayer, rail - 0.3f, load.max.z - 0.1f});
    m_.Paint(0x2F62A8).ExtrudeZ(
        {{-x, rail}, {0.15f - x, ridge - 0.25f}, {0, ridge}, {x - 0.15f, ridge - 0.25f}, {x, rail}},
        load.min.z - 0.02f, load.max.z, 0.1f);
  }

  void AddBox(const Bounds& load) {
    // AddLoad ends the load at the cab's roof, so the box stands 0.6 m higher than that.
    const float top = load.max.y + 0.6f;
    m_.Paint(0xD9DCDF).Span(load.min, {load.max.x, top, load.max.z});
    m_.Paint(design_.colors[1])
        .Span(load.min + Vec3(-kLayer, 0.3f, 0.1f),
              {load.max.x + kLayer, load.min.y + 0.7f, load.max.z - 0.1f});
    for (float across : {-0.97f, -0.3f, 0.0f, 0.3f, 0.97f}) {
      // Takes the load to be centred on x = 0, as AddLoad makes it.
      const float x = load.max.x * across;
      m_.Paint(palette::kSteel)
          .Polygon(AtZ(Rectangle({x - 0.025f, load.min.y}, {x + 0.025f, top}), load.min.z - kLayer),
                   -kForward);
    }
  }

  void AddLoad() {
    const float half = cab_.Half() + 0.08f, top = design_.FrameTop(), floor = top + 0.15f;
    const float back = design_.tail, front = cab_.Back() - 0.1f;
    m_.Paint(palette::kUnderside).Span({-0.5f, top * 0.5f, back + 0.1f}, {0.5f, floor, cab_.front});
    m_.Paint(palette::kSteel)
        .Span({0.15f - half, top * 0.45f, front - 1.2f},
              {half - 0.15f, top - 0.05f, front - 0.25f});
    const Bounds load{{-half, floor, back}, {half, cab_.roof, front}};
    if (design_.body == Bodywork::Timber || design_.body == Bodywork::Grain) {
      AddSheetedLoad(load);
    } else if (design_.body != Bodywork::FifthWheel) {
      AddBox(load);
    }
    m_.Paint(palette::kBlackPlastic)
        .Span({-half, top - 0.24f, back + 0.02f}, {half, top + 0.04f, back + 0.1f});
    for (float side : {-1.0f, 1.0f}) {
      // from and to are distances inwards from the flank: with half at 1.25, 0.2 and 0.5 give a
      // lens between 1.05 and 0.75 on either side. It lies 2 cm behind the bar's rear face.
      const auto lens = [&](float from, float to) {
        const Outline shape =
            Rectangle({side * (half - from), top - 0.18f}, {side * (half - to), top - 0.02f});
        return MeshBuilder().Polygon(AtZ(shape, back), -kForward).Take();
      };
      AddLamp(Lamp::Tail, lens(0.2f, 0.5f));
      AddLamp(BlinkerOn(side), lens(0.04f, 0.18f));
    }
  }

  const VehicleDesign& design_;
  // Bound to a part of design_, so it must stay declared after it, and the design must outlive the
  // builder.
  const Cab& cab_ = design_.cab;
  Color paint_;
  MeshBuilder m_;
  MeshData skin_;
  MeshData still_;  // the wheels in their places
  TrafficModel model_;
};

}  // namespace

TrafficModel BuildTrafficModel(const VehicleDesign& design, Color paint) {
  return TrafficBuilder(design, paint).Build();
}

}  // namespace boleia
