// Draws all the scenery of one coat in one square of the map as a single mesh. As the camera
// moves the mesh is put together again from each model's parts for its own distance, so detail
// changes one tree at a time, and the world's triangles never all exist at once.
#pragma once

#include <deque>
#include <functional>
#include <span>

#include "art/scenery/model.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "scenes/scenery/placement.h"

namespace boleia::scenery {

// The height at which shadows and lamplight lie.
using Ground = std::function<float(Vec2)>;

class CellRenderer;

struct Placed {
  const Model* model;
  Placement at;
};

// What the cells of one scene share.
struct Stock {
  std::deque<Model> models;
  Ground ground;
  Vec2 shadowSlant{0};               // how far a shadow falls for each metre of height
  Vec3 lastEye{0};                   // of any camera
  std::vector<CellRenderer*> cells;  // all below one object, so they last as long as each other
  std::vector<Placed> placed;        // by cell: each cell of every coat reads its own run
};

class CellRenderer : public Renderer {
 public:
  // Of `placed`, it draws those that have parts of its coat.
  CellRenderer(std::shared_ptr<Stock> stock, Coat coat, std::span<const Placed> placed);

  // What a camera at `eye` is shown. A `detail` over 1 carries everything further.
  const MeshData& Assemble(Vec3 eye, float detail);
  // Frees the mesh until a camera next wants it.
  void Forget();
  Bounds WorldBounds() const override { return bounds_; }
  void OnCreate() override { SetDrawDistance(reach_); }

 private:
  struct Choice {
    const Model::Part* part;
    const Placement* at;
    float presence;  // 0..1, as it rises or fades in

    bool operator==(const Choice&) const = default;
  };

  Shape ShapeFor(const Pose& eye) override;
  std::vector<Choice> Choose(Vec3 eye, float detail) const;
  void AddStanding(MeshData& to, const Choice& choice) const;
  void AddLying(MeshData& to, const Choice& choice) const;

  std::shared_ptr<Stock> stock_;
  Coat coat_;
  std::span<const Placed> placed_;
  Bounds bounds_;
  float reach_ = 0;
  Vec3 lastEye_{kInfinity};
  float lastDetail_ = 0;
  std::vector<Choice> chosen_;
  Mesh mesh_;
};

}  // namespace boleia::scenery
