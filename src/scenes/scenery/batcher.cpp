/*
 * Collects models and placings, then turns them into one scene object with lighting, colliders and
 * cell renderers. Place and the Grow methods only append to lists. Build makes halos and colliders
 * from those lists in the order of placing, then sorts the placings by cell, moves them into the
 * shared stock and gives each renderer a span of them. The move must come before the spans are
 * taken. After that, Lighting follows the sky and Sweeper frees meshes that went unseen.
 */
#include "scenes/scenery/batcher.h"

#include <algorithm>
#include <map>

#include "art/scenery/lettering.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/lamp_glow.h"

namespace boleia::scenery {
namespace {

constexpr float kCell = 84;
constexpr float kSmallestBuilding = 2.5f;  // m each way
constexpr float kLampCell = 400;
constexpr float kShadowStrength = 0.36f;
constexpr Color kShade = Color::Hex(0x101C38);
constexpr Color kLamplight = Color::Hex(0xFFC670);
constexpr Color kWindowLight = Color::Hex(0xF2B659);
constexpr Color kBounce{0.16f, 0.14f, 0.11f};  // off the sunlit ground: keeps shaded walls warm
constexpr Vec2 kShadowSlant{0.91f, 0.64f};     // of the default sun

using Cell = std::pair<int, int>;

// Rounding down, not towards zero, keeps the cells on both sides of zero the same size: for 84 m
// cells, x = -10 lies in cell -1 and x = 10 in cell 0.
Cell CellOf(Vec3 position, float size) {
  return {std::floor(position.x / size), std::floor(position.z / size)};
}

// Follows the sky: shadows need the sun, and lights come on with the stars.
class Lighting : public Component {
 public:
  std::shared_ptr<Material> matt, lettered, shadow, lamplight;
  Ref<Object> byDay, byNight;

  // Applies the sky straight away. The four materials and both objects must be set by the time
  // this runs.
  void OnCreate() override { OnAfterFrame(); }
  void OnAfterFrame() override {
    const Sky& sky = engine().graphics.environment.sky;
    const bool night = sky.stars > 0;
    // One emission serves two uses: light bounced off the ground by day, and window light by
    // night, when the mask limits it to the clear vertices.
    matt->emissionMask = night ? EmissionMask::ClearVertices : EmissionMask::VertexColor;
    matt->emission = night ? kWindowLight * sky.stars : kBounce * sky.sun;
    lettered->emission = night ? kWhite * (0.7f * sky.stars) : kBounce * (1.6f * sky.sun);
    shadow->color = kShade.WithAlpha(kShadowStrength * sky.sun);
    lamplight->color = kLamplight.WithAlpha(0.34f * sky.stars);
    // The two tests are separate, so at dusk, with both sun and stars in the sky, shadows and
    // lamps show together.
    byDay->SetActive(sky.sun > 0);
    byNight->SetActive(night);
  }
};

// Goes round the cells a few at a time, so that a long drive doesn't leave the whole map in memory.
class Sweeper : public Component {
 public:
  std::vector<CellRenderer*> cells;  // below its object, so they last as long as it does

  void OnAfterFrame() override {
    constexpr size_t kEachFrame = 16;
    // The lower of the two counts keeps a short list from being gone round twice in a frame, and
    // an empty one from reaching the modulo by zero. With 400 cells a full round takes 25 frames.
    for (size_t i = 0; i < std::min(kEachFrame, cells.size()); ++i) {
      next_ = (next_ + 1) % cells.size();
      if (!cells[next_]->WasVisible()) cells[next_]->Forget();
    }
  }

 private:
  size_t next_ = 0;
};

// The stock's placings lie cell by cell.
void AddCells(Object& parent, const std::shared_ptr<Stock>& stock, Coat coat,
              const std::shared_ptr<Material>& material) {
  const std::vector<Placed>& all = stock->placed;
  for (auto begin = all.begin(); begin != all.end();) {
    const Cell cell = CellOf(begin->at.position, kCell);
    // Finds where this cell's run ends. It relies on the sorting in Build: placings out of order
    // would split a cell into several renderers.
    const auto end = std::find_if(begin, all.end(), [&](const Placed& placed) {
      return CellOf(placed.at.position, kCell) != cell;
    });
    if (std::any_of(begin, end,
                    [coat](const Placed& placed) { return placed.model->Wears(coat); })) {
      // The span points into the stock's own vector, which must not grow or be reordered from here
      // on.
      auto& renderer = parent.Add<CellRenderer>(stock, coat, std::span(begin, end));
      renderer.material = material;
      // The Shadow coat draws the shadows as flat meshes of its own.
      renderer.castShadows = false;
    }
    begin = end;
  }
}

void AddHalos(Object& parent, const std::vector<Placed>& all) {
  std::map<Cell, std::vector<Vec3>> cells;
  for (const auto& [model, at] : all) {
    // The cell is that of the model, not of the lamp, so the lamps of one placing share a glow
    // even where they straddle a border.
    for (Vec3 lamp : model->lamps) cells[CellOf(at.position, kLampCell)].push_back(at * lamp);
  }
  for (auto& [cell, lamps] : cells) {
    parent.Add<LampGlow>(kLamplight, 2.6f, std::move(lamps)).SetDrawDistance(kBuildingReach);
  }
}

// A cell's boxes share an object, one for its buildings and one for the rest, which costs a
// fraction of an object each. They are made in the order of placing all the same.
void AddColliders(Object& parent, const std::vector<Placed>& all) {
  std::map<std::pair<Cell, bool>, Object*> holders;
  for (const auto& [model, at] : all) {
    // The height is dropped from the direction, so a box turns about the vertical and by its own
    // pose, but doesn't tilt with the placing.
    const Quat facing = AngleAxis(YawOf(Raised(at.forward, 0)), kUp);
    for (const auto& [pose, size] : model->solids) {
      // Every side has to pass, before the placing's scale: a wall of 10 by 3 by 0.3 m is not a
      // building.
      const bool building = std::min({size.x, size.y, size.z}) > kSmallestBuilding;
      Object*& holder = holders[{CellOf(at.position, kCell), building}];
      if (!holder) {
        holder = &parent.AddChild("Solid");
        if (building) holder->tag = "Buildings";
      }
      holder->Add<BoxCollider>(size * at.scale, at * pose.position, facing * pose.rotation);
    }
  }
}

}  // namespace

Batcher::Batcher(Ground ground)
    : stock_(std::make_shared<Stock>(Stock{{}, std::move(ground), kShadowSlant})) {}

const Model& Batcher::Keep(Model model) {
  for (Model::Part& part : model.parts) {
    for (size_t i = 0; i < part.mesh.VertexCount(); ++i) {
      // The cell renderers work out their own bounds from these, so they must be complete before
      // the model is placed.
      model.bounds.Add(part.mesh.VertexAt(i).position);
    }
    if (part.coat != Coat::Lettered) part.mesh.DropUvs();
  }
  // The stock holds models in a deque, which doesn't move its elements when it grows at the end,
  // so the references and pointers given out earlier stay good.
  return stock_->models.emplace_back(std::move(model));
}

void Batcher::Place(const Model& model, const Placement& at, Contact contact) {
  placed_.push_back({&model, at});
  // Colliders are made from this second list alone, so Contact::None leaves a thing drawn but
  // without a collider.
  if (contact == Contact::Solid && !model.solids.empty()) solid_.push_back(placed_.back());
}

Placed Batcher::Seedling(Plant plant, Vec3 foot, float size) {
  const int shape = random_.Int(0, kShapes);
  const Model*& model = plants_[static_cast<size_t>(plant)][shape];
  // A shape is made the first time it is drawn by lot, and later plants of that kind share it.
  if (!model) model = &Keep(MakePlant(plant, shape));
  const Vec2 forward = Flat(Bearing(random_.Range(0, 360)));
  const float width = size * random_.Range(0.85f, 1.15f);
  // The height varies on top of the width: at size 1 it runs from 0.85 * 0.9 = 0.77 to 1.15 * 1.15
  // = 1.32.
  const Vec3 scale(width, width * random_.Range(0.9f, 1.15f), width);
  const Color tint{random_.Range(0.86f, 1), random_.Range(0.92f, 1), random_.Range(0.85f, 1)};
  return {model, {foot, forward, scale, {}, tint}};
}

void Batcher::Grow(Plant plant, Vec3 foot, float size, Contact contact) {
  const auto [model, at] = Seedling(plant, foot, size);
  Place(*model, at, contact);
}

void Batcher::GrowWithin(Plant plant, Vec3 foot, float radius) {
  auto [model, at] = Seedling(plant, foot, 1);
  // Starting from the radius keeps the width below from exceeding 1, so a slim plant isn't
  // stretched to fill its room.
  float reach = radius;
  const PackedMesh& mesh = model->parts.front().mesh;
  for (size_t i = 0; i < mesh.VertexCount(); ++i) {
    reach = std::max(reach, Length(Flat(mesh.VertexAt(i).position)));
  }
  const float width = radius / reach;
  // Height shrinks by the root only, so that a pruned tree isn't dwarfed: a crown reaching 4 m,
  // kept within 2, gets width 0.5 and 0.71 of its height. The random width from Seedling is
  // replaced, as it could push the crown past the radius.
  at.scale = {width, at.scale.y * std::sqrt(width), width};
  Place(*model, at);
}

Object& Batcher::Build(Scene& scene) {
  Object& root = scene.Add("Scenery");
  auto& lighting = root.Add<Lighting>();
  lighting.matt = MakeMaterial({.color = kWhite * 0.87f});
  lighting.lettered = scene.engine().Shared<Lettering>().Ink();
  lighting.shadow = MakeMaterial(
      {.shader = Shader::UnlitTransparent, .depthOffset = 3, .order = -2, .singleLayer = true});
  lighting.lamplight = MakeMaterial({.shader = Shader::Additive, .depthOffset = 3, .order = -1});
  Object& byDay = root.AddChild("Shadows");
  Object& byNight = root.AddChild("Lamps");
  lighting.byDay = byDay;
  lighting.byNight = byNight;

  AddHalos(byNight, placed_);
  AddColliders(root.AddChild("Solids"), solid_);
  // Stable, so that placings within one cell keep the order in which they were made.
  std::ranges::stable_sort(placed_, {},
                           [](const Placed& placed) { return CellOf(placed.at.position, kCell); });
  placed_.shrink_to_fit();  // kept for the scene's life, where growing had left it up to half empty
  stock_->placed = std::move(placed_);
  AddCells(root.AddChild("Bodies"), stock_, Coat::Matt, lighting.matt);
  AddCells(root.AddChild("Letters"), stock_, Coat::Lettered, lighting.lettered);
  AddCells(byDay, stock_, Coat::Shadow, lighting.shadow);
  AddCells(byNight, stock_, Coat::Lamplight, lighting.lamplight);
  // Must follow the last AddCells, as the list is gathered just once. The stock gets it for
  // clearing meshes after a leap, the sweeper for its rounds.
  root.Add<Sweeper>().cells = stock_->cells = root.GetAllInChildren<CellRenderer>();
  return root;
}

}  // namespace boleia::scenery
