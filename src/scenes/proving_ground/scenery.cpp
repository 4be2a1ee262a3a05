/*
 * Sets down the paddock and scatters plants and rocks over the land, gathering them in one batcher
 * that puts them into the scene at the end. Ground heights come from the scene's Terrain, so that
 * must have been added before AddScenery runs. The noise that picks places and kinds is fed with
 * the loop index or the point.
 */
#include "art/kit/noise.h"
#include "art/scenery/lettering.h"
#include "art/scenery/paddock.h"
#include "engine/engine.h"
#include "engine/physics/terrain.h"
#include "engine/scene/scene.h"
#include "scenes/proving_ground/grounds.h"
#include "scenes/proving_ground/layout.h"
#include "scenes/scenery/batcher.h"

namespace boleia::proving_ground {
namespace {

using scenery::Plant;

constexpr int kTries = 26000;
constexpr float kRunOff = 14;     // m kept clear beside a track
constexpr float kFarthest = 320;  // m from one
constexpr Plant kLoners[] = {Plant::Broadleaf, Plant::YellowIpe, Plant::PinkIpe,
                             Plant::Cerrado,   Plant::RoyalPalm, Plant::Bush,
                             Plant::Bush,      Plant::Rock,      Plant::FloweringBush};

}  // namespace

void AddScenery(Scene& scene) {
  const Ref<Terrain> terrain = scene.Find<Terrain>();
  const auto ground = [terrain](Vec2 point) { return terrain->HeightAt(Raised(point, 0)); };
  scenery::Batcher batcher(ground);
  batcher.Place(batcher.Keep(scenery::MakePaddock(scene.engine().Shared<Lettering>())),
                {.position = {kStraight.MiddleX(), 0, kPaddock.min.y + 8}, .forward = {0, -1}});
  for (int i = 0; i < kTries; ++i) {
    const Vec2 point = glm::mix(kLand.min, kLand.max, Vec2(CellNoise(i, 0), CellNoise(i, 1)));
    const float distance = DistanceToTracks(point);
    if (distance < kRunOff || distance > kFarthest || kPaddock.DistanceTo(point) < 5) continue;
    const Vec3 foot = Raised(point, ground(point));
    // More than 40 m out, patches of high noise grow into woods, with one try in four a
    // eucalyptus.
    if (distance > 40 && Noise(point / 110.0f, 5) > 0.62f) {
      batcher.Grow(i % 4 ? Plant::Broadleaf : Plant::Eucalyptus, foot);
    } else if (CellNoise(i, 2) * distance < 22) {
      // Loners thin out with distance: at 44 m a draw below 0.5 passes, at 220 m only one below
      // 0.1.
      batcher.Grow(kLoners[i % std::size(kLoners)], foot);
    }
  }
  batcher.Build(scene);
}

}  // namespace boleia::proving_ground
