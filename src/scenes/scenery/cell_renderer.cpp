/*
 * Draws one coat of one cell's placings as a single mesh, remade as cameras move. ShapeFor drops
 * the meshes of the whole stock after a leap, then calls Assemble if the eye has moved far enough
 * or the detail has changed. Assemble asks Choose for the parts in range and, where they differ
 * from the last choice, copies them into a new mesh, upright or flattened on the ground by coat.
 * The renderers share the stock and read its placings through spans.
 */
#include "scenes/scenery/cell_renderer.h"

#include "engine/engine.h"
#include "engine/render/graphics.h"

namespace boleia::scenery {
namespace {

constexpr float kRiseShare = 0.2f;  // of its reach, over which a part rises or fades in
constexpr float kRiseSteps = 12;
constexpr float kLeap = 300;  // m

bool Lies(Coat coat) { return coat == Coat::Shadow || coat == Coat::Lamplight; }

// A tint of 255 leaves a channel as it is. Alpha is kept, since lettering fades in by it.
Rgba Tinted(Rgba color, Rgba tint) {
  color.r = color.r * tint.r / 255;
  color.g = color.g * tint.g / 255;
  color.b = color.b * tint.b / 255;
  return color;
}

}  // namespace

CellRenderer::CellRenderer(std::shared_ptr<Stock> stock, Coat coat, std::span<const Placed> placed)
    : stock_(std::move(stock)), coat_(coat), placed_(placed) {
  for (const auto& [model, at] : placed_) {
    if (!model->Wears(coat)) continue;
    for (const Model::Part& part : model->parts) {
      if (part.coat == coat) reach_ = std::max(reach_, part.far);
    }
    const Vec3 ends[] = {model->bounds.min, model->bounds.max};
    for (int i = 0; i < 8; ++i) {
      // The three bits of i pick the corner: i = 5 takes the greatest x, the least y and the
      // greatest z.
      const Vec3 corner = at * Vec3(ends[i & 1].x, ends[i >> 1 & 1].y, ends[i >> 2].z);
      bounds_.Add(corner);
      if (coat != Coat::Shadow) continue;
      // A shadow reaches beyond its model: with a slant of (0.91, 0.64), a corner 10 m up lands
      // 9.1 m and 6.4 m away. Bounds without it could hide a shadow that is still in view.
      bounds_.Add(
          Raised(Flat(corner) + stock_->shadowSlant * (corner.y - at.position.y), at.position.y));
    }
  }
}

Renderer::Shape CellRenderer::ShapeFor(const Pose& eye) {
  // After a leap, as between the start screen's photographs, the old place's meshes are waste.
  if (Distance(std::exchange(stock_->lastEye, eye.position), eye.position) > kLeap) {
    for (CellRenderer* cell : stock_->cells) cell->Forget();
  }
  const float detail = engine().graphics.quality.detailDistance;
  // The slack also lets the mirrors share the main camera's mesh.
  const float away = Distance(eye.position, glm::clamp(eye.position, bounds_.min, bounds_.max));
  // The mesh may lag by 3 m up to 200 m away and by more beyond: 6 m at a distance of 400.
  if (detail != lastDetail_ || Distance(eye.position, lastEye_) > std::max(3.0f, away * 0.015f)) {
    Assemble(eye.position, detail);
  }
  return {mesh_.TriangleCount() > 0 ? &mesh_ : nullptr, true};
}

const MeshData& CellRenderer::Assemble(Vec3 eye, float detail) {
  lastEye_ = eye;
  lastDetail_ = detail;
  std::vector<Choice> chosen = Choose(eye, detail);
  // Presence moves in twelfths, so a short move often gives the same choice, and the mesh can
  // stay.
  if (chosen == chosen_) return mesh_.data();
  chosen_ = std::move(chosen);

  size_t vertices = 0, indices = 0;
  for (const Choice& choice : chosen_) {
    vertices += choice.part->mesh.VertexCount();
    indices += choice.part->mesh.IndexCount();
  }
  MeshData data;
  data.vertices.reserve(vertices);
  data.indices.reserve(indices);
  for (const Choice& choice : chosen_) {
    Lies(coat_) ? AddLying(data, choice) : AddStanding(data, choice);
  }
  mesh_ = Mesh(std::move(data), Mesh::Usage::DrawOnly);
  return mesh_.data();
}

void CellRenderer::Forget() {
  // An infinite distance makes the next ShapeFor assemble again.
  lastEye_ = Vec3(kInfinity);
  // The choice has to go along with the mesh, or Assemble could find it unchanged and return the
  // empty mesh. Assigning a new vector also gives back the memory, which clear() would keep.
  chosen_ = std::vector<Choice>();
  mesh_ = Mesh();
}

std::vector<CellRenderer::Choice> CellRenderer::Choose(Vec3 eye, float detail) const {
  std::vector<Choice> chosen;
  for (const auto& [model, at] : placed_) {
    const float distance = Distance(eye, at.position) / detail;
    for (const Model::Part& part : model->parts) {
      // Near counts as inside and far as outside, so where one part's far is the next one's near,
      // exactly one of them is drawn.
      if (part.coat != coat_ || distance < part.near || distance >= part.far) continue;
      const float presence = InverseLerp(part.far, part.far * (1 - kRiseShare), distance);
      const bool gradual = part.rises || coat_ != Coat::Matt;
      // Rounding up keeps a chosen part from having no presence at all: with far at 100 and a
      // distance of 99, 0.05 becomes 1/12.
      chosen.push_back({&part, &at, gradual ? std::ceil(presence * kRiseSteps) / kRiseSteps : 1});
    }
  }
  return chosen;
}

void CellRenderer::AddStanding(MeshData& to, const Choice& choice) const {
  Placement at = *choice.at;
  // Matt parts rise by growing from the foot; lettering keeps its height and fades instead.
  if (coat_ == Coat::Matt) at.scale.y *= choice.presence;
  const PackedMesh& from = choice.part->mesh;
  const auto first = static_cast<uint32_t>(to.vertices.size());
  for (size_t i = 0; i < from.VertexCount(); ++i) {
    Vertex v = from.VertexAt(i);
    if (coat_ == Coat::Lettered) v.color.a *= choice.presence;
    to.vertices.push_back({at * v.position, at.Turned(v.normal), v.uv, Tinted(v.color, at.tint)});
  }
  for (size_t i = 0; i < from.IndexCount(); ++i) to.indices.push_back(first + from.IndexAt(i));
}

// Flattened, the faces that the sun sees cover a shape's shadow just once.
void CellRenderer::AddLying(MeshData& to, const Choice& choice) const {
  const PackedMesh& from = choice.part->mesh;
  const auto first = static_cast<uint32_t>(to.vertices.size());
  for (size_t i = 0; i < from.VertexCount(); ++i) {
    Vertex v = from.VertexAt(i);
    const Vec3 above = *choice.at * v.position;
    // What lies below the foot counts as height 0, or its shadow would fall towards the sun.
    const float height = std::max(v.position.y, 0.0f) * choice.at->scale.y;
    const Vec2 point = Flat(above) + stock_->shadowSlant * height;
    if (coat_ == Coat::Shadow) v.color = kWhite;
    v.color.a *= choice.presence;
    to.vertices.push_back({Raised(point, stock_->ground(point)), kUp, {}, v.color});
  }
  for (size_t i = 0; i + 2 < from.IndexCount(); i += 3) {
    const uint32_t a = first + from.IndexAt(i), b = first + from.IndexAt(i + 1),
                   c = first + from.IndexAt(i + 2);
    const Vec3 corner = to.vertices[a].position;
    // This y is twice the face's area seen from above, and negative if the face is turned over.
    // Faces seen edge-on go too, from 0.005 square metres down. The height of the ground doesn't
    // enter into it.
    if (Cross(to.vertices[b].position - corner, to.vertices[c].position - corner).y > 0.01f) {
      to.indices.insert(to.indices.end(), {a, b, c});
    }
  }
}

}  // namespace boleia::scenery
