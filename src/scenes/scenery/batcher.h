// Gathers scenery and turns it into a few objects that are cheap to draw and to collide with.
//
//   scenery::Batcher batcher;
//   batcher.Grow(scenery::Plant::YellowIpe, {10, 0, 40});
//   batcher.Place(batcher.Keep(MakeBarn()), {.position = {30, 0, 40}});
//   batcher.Build(scene);
#pragma once

#include <array>

#include "art/scenery/vegetation.h"
#include "engine/core/random.h"
#include "scenes/scenery/cell_renderer.h"

namespace boleia {
class Scene;
}

namespace boleia::scenery {

enum class Contact { Solid, None };

class Batcher {
 public:
  explicit Batcher(Ground ground = [](Vec2) { return 0.02f; });

  // The model lives as long as the scene does, and may be placed any number of times.
  const Model& Keep(Model model);
  void Place(const Model& model, const Placement& at, Contact contact = Contact::Solid);
  // One of several shapes of that plant, turned, sized and tinted at random.
  void Grow(Plant plant, Vec3 foot, float size = 1, Contact contact = Contact::Solid);

  // Pruned so that its crown stays within that radius: a street tree.
  void GrowWithin(Plant plant, Vec3 foot, float radius);

  // Its windows and lamps light up by themselves under a starry sky. Call it once: the scene
  // keeps what was placed, and All() is empty after.
  Object& Build(Scene& scene);

  const std::vector<Placed>& All() const { return placed_; }

 private:
  static constexpr int kShapes = 4;

  Placed Seedling(Plant plant, Vec3 foot, float size);

  std::shared_ptr<Stock> stock_;
  std::array<std::array<const Model*, kShapes>, kPlants> plants_{};
  std::vector<Placed> placed_;
  std::vector<Placed> solid_;
  Random random_;
};

}  // namespace boleia::scenery
