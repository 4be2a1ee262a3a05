#include "scenes/vehicles/wheel_looks.h"

#include "art/kit/noise.h"
#include "art/vehicles/wheels.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spin_blur.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace boleia {
namespace {

constexpr float kBoost = 5;
constexpr Color kClean = kWhite * (1 / kBoost);

// The whole wheel as seen from the side.
Picture Mud() {
  constexpr int kSide = 32;
  constexpr float kRim = 0.64f;  // of the radius
  constexpr Color kOnTyre{0.82f, 0.44f, 0.24f}, kOnRim{0.16f, 0.095f, 0.055f};
  Picture mud(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool tyre = Length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f) > kRim;
      mud.At(x, y) = Lerp(tyre ? kOnTyre : kOnRim, kClean, 0.5f * CellNoise(x / 2, y / 2));
    }
  }
  return mud;
}

// Sampled alike, so that the warm-up, which meets the wheels clean, has also rehearsed the mud: a
// new way of sampling is a new shader for the driver, and a stall when the mud comes.
constexpr TextureOptions kSampling{.repeat = false, .mipmaps = false};

}  // namespace

WheelLooks::WheelLooks()
    : clean(MakeTexture(Picture(1, 1, kClean), kSampling)),
      muddy(MakeTexture(Mud(), kSampling)),
      trailers(MakeWheelMaterial()) {}

std::shared_ptr<Material> WheelLooks::MakeWheelMaterial() const {
  return MakeMaterial({.color = kWhite * kBoost, .texture = clean});
}

namespace {

// Of one side of a kept axle, as long as a wheel shows them.
SpinBlur::Looks Kept(std::vector<std::weak_ptr<Mesh>>& kept,
                     const std::function<std::vector<MeshData>()>& make) {
  SpinBlur::Looks looks;
  for (const std::weak_ptr<Mesh>& look : kept) looks.push_back(look.lock());
  if (!looks.empty() && std::ranges::find(looks, nullptr) == looks.end()) return looks;
  looks.clear();
  for (MeshData& mesh : make()) looks.push_back(MakeMesh(std::move(mesh)));
  kept.assign(looks.begin(), looks.end());
  return looks;
}

}  // namespace

void AddWheelMesh(Object& wheel, const Axle& axle, bool right, std::shared_ptr<Material> material) {
  WheelLooks& shared = wheel.scene().engine().Shared<WheelLooks>();
  const auto sharp = [&axle, right] {
    return std::vector{right ? axle.rightWheel : axle.leftWheel};
  };
  SpinBlur::Looks looks = Kept(shared.sharp[{&axle, right}], sharp);
  wheel.Add<MeshRenderer>(looks.front(), std::move(material));
  wheel.Add<SpinBlur>(std::move(looks), axle.slotPeriod, [&shared, &axle, right] {
    return Kept(shared.blurred[{&axle, right}], [&] { return BlurredWheels(axle, right); });
  });
}

}  // namespace boleia
