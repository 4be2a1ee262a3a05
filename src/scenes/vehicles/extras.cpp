/*
 * Adds coil springs and working door mirrors to a vehicle that is already built. Both functions
 * read what the controller holds by then: AddSpringMeshes needs the wheels with their colliders,
 * and AddLiveMirrors needs the camera entries. They place their objects by the colliders and the
 * mirrors, then hand them to components that do the work as the game runs.
 */
#include "scenes/vehicles/extras.h"

#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "vehicle/effects/fittings.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kSpringRange = 25;  // m
constexpr int kMirrorPixels = 192;  // tall

// A metre long, along z.
MeshData CoilSpring() {
  // Five turns of six steps make 30 straight pieces of 60 degrees each. The loop runs to kSteps
  // inclusive, for 31 points, so that the coil ends at exactly one metre.
  constexpr int kTurns = 5, kSteps = kTurns * 6;
  constexpr float kRadius = 0.085f;
  Path coil;
  for (int i = 0; i <= kSteps; ++i) {
    const float along = static_cast<float>(i) / kSteps, angle = 2 * kPi * kTurns * along;
    coil.push_back({kRadius * std::cos(angle), kRadius * std::sin(angle), along});
  }
  MeshBuilder m;
  m.Paint(palette::kAmber).Tube(coil, 0.028f, 3, MeshBuilder::Ends::Open);
  m.Paint(palette::kSteel).Cylinder({}, kForward, 0.035f, 4, MeshBuilder::Ends::Open);
  return m.Take();
}

Object& AddMirrorCamera(Object& parent, Object& mirror, Vec2 glass) {
  const Vec3 place = mirror.LocalPosition();
  // Yaw is 173 degrees on the right and 187 on the left, so each camera looks back and 7 degrees
  // outwards. The place is the mirror's local one, and fits while the mirror's parent and `parent`
  // share a frame.
  Object& object = parent.AddChild(mirror.name + "Camera", place - kForward * 0.05f,
                                   Euler(4, 180 - Sign(place.x) * 7, 0));
  object.SetActive(false);
  auto& camera = object.Add<Camera>();
  // The picture keeps the shape of the glass: 0.2 m by 0.4 m becomes 96 by 192 pixels.
  camera.target = std::make_shared<RenderTexture>(Size(glass / glass.y * float{kMirrorPixels}));
  camera.fieldOfView = 42;
  camera.farClip = 250;
  camera.frameInterval = 3;
  camera.detailScale = 0.4f;
  // Tiling by -1 with an offset of 1 turns u into 1 - u, which swaps left and right as a mirror
  // does.
  mirror.Require<MeshRenderer>().material = MakeMaterial(
      {.shader = Shader::Unlit, .texture = camera.target, .tiling = {-1, 1}, .offset = {1, 0}});
  return object;
}

}  // namespace

void AddSpringMeshes(const Vehicle& vehicle) {
  const auto mesh = MakeMesh(CoilSpring());
  const auto material = MakeMaterial();
  for (const WheelClass& wheel : vehicle.controller->_wheels) {
    const Vec3 mount = wheel.wheelCollider->object().LocalPosition();
    // Towards the middle of the vehicle, clear of the tyre: a wheel 0.3 m wide at positive x gets
    // -(0.15 + 0.12) = -0.27.
    const float inwards = -Sign(mount.x) * (wheel.customBrandWidth / 2 + 0.12f);
    Object& object = vehicle.root->AddChild(
        "Spring", mount + Vec3(inwards, wheel.wheelCollider->radius * 0.75f, 0));
    object.Add<MeshRenderer>(mesh, material).SetDrawDistance(kSpringRange);
    auto& spring = object.Add<DrelmSuspensionSpringMesh>();
    spring._springMesh = object;
    spring._wheelCollider = wheel.wheelCollider;
    spring._springPointOffset = inwards;
  }
}

void AddLiveMirrors(const Vehicle& vehicle) {
  Object& cameras = vehicle.body.root->AddChild("MirrorCameras");
  // Off until a view from inside shows it; the loop below gives ShownInView to those views alone.
  cameras.SetActive(false);
  for (const CameraTypeClass& view : vehicle.controller->_cameras.vehicleCameras) {
    if (view.internalCamera) view._camera->object().Add<ShownInView>().shown = cameras;
  }
  auto& mirrors = vehicle.root->Add<Mirrors>();
  // Taken before the loop, as AddMirrorCamera replaces the mirrors' materials.
  mirrors.standardMaterial = vehicle.body.mirrors[0]->Require<MeshRenderer>().material;
  for (size_t side = 0; side < vehicle.body.mirrors.size(); ++side) {
    Object& mirror = *vehicle.body.mirrors[side];
    // The two arrays are filled in step, so that one index finds a mirror and its camera.
    mirrors.mirrorsArray.push_back(mirror);
    mirrors.camerasArray.push_back(
        AddMirrorCamera(cameras, mirror, vehicle.body.model->mirrors[side].size));
  }
}

}  // namespace boleia
