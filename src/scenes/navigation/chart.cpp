// The map as the minimap shows it: one picture of land and water under a few flat meshes.
#include <map>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "scenes/navigation/pieces.h"
#include "scenes/world/works.h"
#include "scenes/zones/map_order.h"

namespace boleia::navigation {
namespace {

constexpr float kHalfExtent = Grid<float>::kHalfExtent;
constexpr int kPictureSide = 512;
constexpr float kSquare = 500;  // m: what is out of view is culled by the square
constexpr float kStride = 16;   // m between a line's points
constexpr float kPiece = 200;   // m of a line that go into one square
constexpr float kRailwayWidth = 4;

// Paints the whole map into one square picture, which AddGround stretches over a single quad.
Picture PaintGround(const Map& map, const Data& look) {
  const Color land = look.Get<Color>("land"), forest = look.Get<Color>("forest");
  const Color water = look.Get<Color>("water");
  Picture picture(kPictureSide, kPictureSide);
  for (int y = 0; y < kPictureSide; ++y) {
    for (int x = 0; x < kPictureSide; ++x) {
      // Adding a half samples the middle of each pixel: the first lies at -511/512 of the half
      // extent and the last at +511/512.
      const Vec2 point = ((Vec2(x, y) + 0.5f) * (2.0f / kPictureSide) - 1.0f) * kHalfExtent;
      // Blends across the shore instead of cutting hard: pure water at -4, an even mix at a
      // distance of 0 and pure land at 4.
      picture.At(x, y) = Lerp(water, map.CoverAt(point) == Cover::Forest ? forest : land,
                              InverseLerp(-4, 4, map.DistanceToWater(point)));
    }
  }
  return picture;
}

// What is added later covers what was added before.
class Sheet {
 public:
  // The whole plot goes into the square that holds its centre, even where it reaches over the
  // edge.
  void AddPlot(const Plot& plot, Color color) {
    At(plot.pose.position)
        .Paint(color)
        .Quad(plot.At(-1, -1), plot.At(-1, 1), plot.At(1, 1), plot.At(1, -1));
  }

  // Cuts the line into pieces so that each lands in the square where it starts. A line of 450 m
  // gives 0 to 200, 200 to 400 and 400 to 450; the last takes 4 steps, so 5 ribs 12.5 m apart. A
  // line without length draws nothing.
  void AddLine(const Course& line, float width, Color color) {
    for (float from = 0; from < line.Length(); from += kPiece) {
      const float to = std::min(from + kPiece, line.Length());
      const int steps = static_cast<int>(std::ceil((to - from) / kStride));
      std::vector<world::Rib> ribs;
      // Runs up to and including the last step, so a piece ends on the very point where the next
      // begins and no gap shows.
      for (int i = 0; i <= steps; ++i) {
        const Pose pose = line.PoseAt(from + (to - from) * i / steps);
        ribs.push_back({pose * (-kRight * width / 2.0f), pose * (kRight * width / 2.0f), color});
      }
      world::AddStrip(At(line.At(from)), ribs);
    }
  }

  // An eight-sided disc as wide as the line, which fills the notch where strips meet at an angle.
  void AddDot(Vec3 centre, float width, Color color) {
    At(centre).Paint(color).Polygon(AtY(Ellipse(Flat(centre), Vec2(width / 2), 8), centre.y), kUp);
  }

  // Takes the geometry out of the builders, so call it once, when everything has been added. The
  // order in the material ranks this sheet against the others.
  void Build(Object& chart, MapOrder order) {
    const auto material = MakeMaterial(MapMaterial(order));
    for (auto& [where, square] : squares_) {
      chart.AddChild("Square").Add<MeshRenderer>(MakeMesh(square.Take(), Mesh::Usage::DrawOnly),
                                                 material);
    }
  }

 private:
  MeshBuilder& At(Vec3 point) {
    // Starts an empty square on first use. Rounding down matters left of zero: x = -10 belongs to
    // square -1, whereas plain truncation would put it in 0 together with x = 10.
    return squares_[{std::floor(point.x / kSquare), std::floor(point.z / kSquare)}];
  }

  std::map<std::pair<int, int>, MeshBuilder> squares_;
};

void AddGround(Object& chart, const Map& map, const Data& look) {
  Sheet sheet;
  MeshBuilder m;
  const Plot all{{kUp * kWaterLevel}, Vec2(2 * kHalfExtent)};
  m.Quad(all.At(-1, -1), all.At(-1, 1), all.At(1, 1), all.At(1, -1));
  const auto texture = MakeTexture(PaintGround(map, look), {.repeat = false, .mipmaps = false});
  chart.AddChild("Ground").Add<MeshRenderer>(
      MakeMesh(m.Take()), MakeMaterial({.shader = Shader::Unlit, .texture = texture}));

  // Towns go first, then the sites on top of them, then the railway over both.
  for (const Town& town : map.towns) sheet.AddPlot(town.area, look.Get<Color>("block"));
  for (const Site& site : map.sites) sheet.AddPlot(site.plot, look.Get<Color>("plot"));
  sheet.AddLine(map.railway, kRailwayWidth, look.Get<Color>("railway"));
  sheet.Build(chart, MapOrder::Ground);
}

// From the middle of one junction to that of the next.
Course WholeRoad(const Map& map, const Road& road) {
  std::vector<Vec3> points = road.centre.Points();
  points.insert(points.begin(), map.junctions[road.from].position);
  // A negative index means that the road ends without a junction, so it stops at its own last
  // point.
  if (road.to >= 0) points.push_back(map.junctions[road.to].position);
  return Course(std::move(points));
}

void AddRoads(Object& chart, const Map& map, const Data& looks) {
  using enum RoadKind;
  // Drawing all roads of one kind before the next lets the more important one cover the lesser
  // where they meet. A kind missing from this table would not be drawn at all.
  constexpr std::pair<RoadKind, const char*> kLeastFirst[] = {{Driveway, "driveway"},
                                                              {Dirt, "dirt"},
                                                              {Street, "street"},
                                                              {Country, "country"},
                                                              {Highway, "highway"}};
  Sheet sheet;
  for (const auto& [kind, key] : kLeastFirst) {
    // The width comes from the map's look and not from the road. It is read for each kind, even if
    // the map has no such road.
    const float width = looks[key]["width"].Within(1, 100);
    const Color color = looks[key].Get<Color>("color");
    for (const Road& road : map.roads) {
      if (road.kind != kind) continue;
      const Course line = WholeRoad(map, road);
      sheet.AddLine(line, width, color);
      for (const Vec3 end : {line.At(0), line.At(line.Length())}) sheet.AddDot(end, width, color);
    }
  }
  sheet.Build(chart, MapOrder::Road);
}

}  // namespace

// The look must hold the ground colours at its top level and, under "roads", an entry with a width
// and a colour for each key in kLeastFirst.
void AddChart(Scene& scene, const Map& map, const Data& look) {
  Object& chart = scene.Add("Chart");
  chart.layer = kMinimapLayer;
  AddGround(chart, map, look);
  AddRoads(chart, map, look["roads"]);
}

}  // namespace boleia::navigation
