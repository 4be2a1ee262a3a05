/*
 * Sorts geometry by layer and by square of the map, then makes one object of each layer in a
 * square that isn't empty. Code that lays things asks At for a builder and appends to it, for
 * sheets through AddStrip. Build comes last and takes the meshes out of the builders.
 */
#include "scenes/world/works.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace boleia::world {
namespace {

constexpr float kSquare = 256;

struct Treatment {
  const char* name;
  const char* tag;
  std::shared_ptr<Material> material;
  float drawDistance;
  bool solid;
};

void AddMesh(Object& world, MeshData data, const Treatment& treatment) {
  Object& object = world.AddChild(treatment.name);
  object.tag = treatment.tag;
  // The collider shares this mesh's own data, and its pointer keeps the whole mesh alive.
  const auto mesh =
      MakeMesh(std::move(data), treatment.solid ? Mesh::Usage::Editable : Mesh::Usage::DrawOnly);
  // Wheels roll on the very triangles that are drawn.
  if (treatment.solid)
    object.Add<MeshCollider>(std::shared_ptr<const MeshData>(mesh, &mesh->data()));
  if (treatment.material) {
    object.Add<MeshRenderer>(mesh, treatment.material).SetDrawDistance(treatment.drawDistance);
  }
}

}  // namespace

void AddStrip(MeshBuilder& to, const std::vector<Rib>& ribs) {
  MeshData& mesh = to.mesh;
  for (const Rib& rib : ribs) {
    const auto left = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({rib.left, kUp, {}, rib.leftColor});
    mesh.vertices.push_back({rib.right, kUp, {}, rib.rightColor});
    if (&rib == &ribs.front()) continue;
    mesh.indices.insert(mesh.indices.end(), {left - 2, left, left - 1, left - 1, left, left + 1});
  }
}

MeshBuilder& Works::At(Layer layer, Vec3 point) {
  // Rounds down below 0 too: x = -10 falls in square -1. Cutting off the fraction would put it in
  // 0 and make the squares round the origin twice as wide.
  const Size square(glm::floor(Flat(point) / kSquare));
  // A std::map keeps its entries in place, so a builder stays valid while other squares are added.
  return squares_[{square.x, square.y}][static_cast<int>(layer)];
}

void Works::Build(Object& world) {
  // In the order of Layer, whose value is the index.
  const Treatment treatments[] = {
      {"Road", "Asphalt", MakeMaterial({.shader = Shader::Ground, .shinesWhenWet = true}), 620,
       true},
      {"DirtRoad", "Dirt", MakeMaterial({.shader = Shader::Ground}), 620, true},
      {"Structures", "", MakeMaterial(), 700, false},
      {"RoadDetail", "", MakeMaterial({.depthOffset = 1}), 190, false},
      {"Wear", "", MakeMaterial({.shader = Shader::UnlitTransparent, .depthOffset = 1}), 110,
       false},
      {"Barrier", "", nullptr, 0, true}};
  for (auto& [square, layers] : squares_) {
    for (size_t i = 0; i < layers.size(); ++i) {
      if (!layers[i].mesh.Empty()) AddMesh(world, layers[i].Take(), treatments[i]);
    }
  }
}

}  // namespace boleia::world
