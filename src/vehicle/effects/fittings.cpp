/*
 * Fits mirrors with a plain material if they are not live, stretches springs to follow their
 * wheels, and dims lenses and halos along with their lights.
 */
#include "vehicle/effects/fittings.h"

#include "engine/physics/wheel_collider.h"
#include "engine/render/lamp_glow.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace boleia {

void Mirrors::OnFirstFrame() {
  if (enableMirrors) {
    for (const Ref<Object>& camera : camerasArray) camera->SetActive(true);
    return;
  }
  for (const Ref<Object>& mirror : mirrorsArray) {
    mirror->Require<MeshRenderer>().material = standardMaterial;
  }
}

void DrelmSuspensionSpringMesh::OnFrame() {
  if (!_wheelCollider || !_springMesh) return;
  const Vec3 end =
      _wheelCollider->WorldPose().position + _wheelCollider->object().Right() * _springPointOffset;
  if (lookAt) _springMesh->LookAt(end, _wheelCollider->object().Forward());
  Vec3 scale = _springMesh->LocalScale();
  // With _sizeAdjustment 2, a gap of 0.4 m gives a scale of 0.8.
  scale.z = Distance(_springMesh->Position(), end) * _sizeAdjustment;
  _springMesh->SetLocalScale(scale);
}

void LitLens::OnCreate() {
  // Kept as full brightness; scaling the current value each frame would soon fade it to black.
  emission_ = lens->material->emission;
  glow_ = halo->color.a;
}

void LitLens::OnAfterFrame() {
  const float share = Clamp01(Ratio(light->intensity, fullIntensity));
  lens->material->emission = emission_ * share;
  // Squared, so at half intensity the halo keeps only a quarter of its alpha.
  halo->color.a = glow_ * share * share;
}

}  // namespace boleia
