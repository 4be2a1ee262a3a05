/*
 * Lays the asphalt, paints its lines and adds the crash wall and the named marker spots. Surfaces
 * are built from areas cut into pieces and from bands swept along closed curves, with OnTrack
 * lifting the area pieces that lie on the ramp. The asphalt mesh serves both the collider and the
 * drawing, while the paint is drawn only. Paint and asphalt share the same heights, so depth
 * offsets decide which shows.
 */
#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "scenes/proving_ground/grounds.h"
#include "scenes/proving_ground/layout.h"

namespace boleia::proving_ground {
namespace {

// Small triangles keep rays exact and lamplight smooth.
constexpr float kPiece = 16;
constexpr float kLineWidth = 0.16f;
constexpr int kCircuitPieces = 96;

Vec3 OnTrack(Vec2 point) {
  return Raised(point, kRamp.DistanceTo(point) == 0 ? RampHeight(point.y) : 0);
}

void Cover(MeshBuilder& m, const Area& area) {
  for (float z = area.min.y; z < area.max.y; z += kPiece) {
    for (float x = area.min.x; x < area.max.x; x += kPiece) {
      // Cuts the last piece short at the edge: a lane 20 m wide gets pieces of 16 m and 4 m.
      const Vec2 far = glm::min(Vec2(x, z) + kPiece, area.max);
      m.Quad(OnTrack({x, z}), OnTrack({x, far.y}), OnTrack(far), OnTrack({far.x, z}));
    }
  }
}

// A band `left` to `right` metres to the right of a closed line, which is given by the share of the
// way round.
void CoverLoop(MeshBuilder& m, const std::function<Vec3(float)>& line, float left, float right) {
  std::vector<Path> rows;
  // One row more than there are pieces: the last, at share 1, falls on the first and closes the
  // loop.
  for (int i = 0; i <= kCircuitPieces; ++i) {
    const float share = static_cast<float>(i) / kCircuitPieces;
    // Up crossed with the direction of travel points right. The samples reach a little past both
    // ends, from -0.002 to 1.002, so `line` must carry on round the loop there.
    const Vec3 across = Normalized(Cross(kUp, line(share + 0.002f) - line(share - 0.002f)));
    rows.push_back({line(share) + across * left, line(share) + across * right});
  }
  m.Surface(rows);
}

Vec3 RoundCircuit(float share) { return CircuitPoint(share * kCircuitLength); }

MeshData Asphalt() {
  MeshBuilder m;
  m.Paint(palette::kAsphalt * 1.15f);
  for (const Area& area : {kSkidPad, kStraight, kRamp, kWallLane, kCircuitLink}) Cover(m, area);
  CoverLoop(m, RoundCircuit, -kCircuitWidth / 2, kCircuitWidth / 2);
  return m.Take();
}

void MarkLane(MeshBuilder& m, const Area& lane) {
  const auto line = [&](float x, float from, float to) {
    Cover(m, {{x - kLineWidth / 2, from}, {x + kLineWidth / 2, to}});
  };
  m.Paint(palette::kWhitewash);
  line(lane.min.x + 0.6f, lane.min.y, lane.max.y);
  line(lane.max.x - 0.6f, lane.min.y, lane.max.y);
  m.Paint(palette::kAmber);
  // Dashes of 6 m with gaps of 10 m. They step by kPiece from the lane's start, as the asphalt
  // does, so each lies within one piece and follows its slope. A dash that would reach the lane's
  // end is left out.
  for (float z = lane.min.y; z + 6 < lane.max.y; z += kPiece) line(lane.MiddleX(), z, z + 6);
}

MeshData Markings() {
  MeshBuilder m;
  for (const Area& lane : {kStraight, kRamp, kWallLane}) MarkLane(m, lane);
  m.Paint(palette::kWhitewash);
  for (const float edge : {0.6f - kCircuitWidth / 2, kCircuitWidth / 2 - 0.6f}) {
    CoverLoop(m, RoundCircuit, edge - kLineWidth / 2, edge + kLineWidth / 2);
  }
  for (const float radius : {15.0f, 30.0f, 45.0f}) {
    const auto circle = [=](float share) { return Euler(0, 360 * share, 0) * kForward * radius; };
    CoverLoop(m, circle, -kLineWidth, kLineWidth);
  }
  return m.Take();
}

void AddWall(Scene& scene) {
  constexpr Vec3 kSize{24, 4, 2};
  constexpr float kStripe = 2;
  MeshBuilder m;
  m.Paint(palette::kConcrete).Box({0, kSize.y / 2, kSize.z / 2}, kSize, 0.1f);
  for (int i = 0; i < kSize.x / kStripe; ++i) {
    m.Paint(i % 2 ? palette::kIron : palette::kAmber)
        .Box({(i + 0.5f) * kStripe - kSize.x / 2, 1.4f, 0}, {kStripe, 1, 0.08f});
  }
  m.DarkenBelow(0, 1, 0.7f);
  // The origin is the foot of the front face, so the face stands at the lane's end and the wall's
  // 2 m of depth lie beyond it.
  Object& wall = scene.Add("CrashWall", {kWallLane.MiddleX(), 0, kWallLane.max.y});
  wall.Add<MeshRenderer>(MakeMesh(m.Take()), MakeMaterial());
  wall.Add<BoxCollider>(kSize, Vec3(0, kSize.y / 2, kSize.z / 2));
}

void AddMarkers(Scene& scene) {
  scene.Add("SkidPad", {0, 0, -30});
  scene.Add("Straight", {2.3f, 0, kStraight.min.y + 16});
  scene.Add("Slope", OnTrack({kRamp.MiddleX() + 2.5f, 160}));
  scene.Add("Wall", {kWallLane.MiddleX(), 0, kWallLane.max.y - 30});
  scene.Add("Dirt", {kDirtField.MiddleX(), 0, kDirtField.min.y + 16});
  scene.Add("Grass", {kGrassField.MiddleX(), 0, kGrassField.min.y + 16});
}

}  // namespace

void AddTracks(Scene& scene) {
  const auto asphalt = std::make_shared<const MeshData>(Asphalt());
  Object& tracks = scene.Add("Tracks");
  tracks.tag = "Asphalt";
  tracks.Add<MeshCollider>(asphalt);
  const auto draw = [&](MeshData mesh, Material material) {
    tracks.Add<MeshRenderer>(MakeMesh(std::move(mesh)), MakeMaterial(material)).castShadows = false;
  };
  // `draw` takes its mesh by value, so this is a copy and the collider keeps its own.
  draw(*asphalt, {.shader = Shader::Ground, .tiling = Vec2(0.25f), .depthOffset = 1});
  draw(Markings(), {.depthOffset = 2});
  AddWall(scene);
  AddMarkers(scene);
}

}  // namespace boleia::proving_ground
