#include "gps/requests.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "gps/gps.h"

namespace boleia {
namespace {

constexpr float kRequestDelay = 2;  // s: also leaves the guidance's first frame behind

}  // namespace

void ExemploGPS::OnEnable() {
  CallAfter(kRequestDelay, [this] { LoadGPS(); });
}

void ExemploGPS::LoadGPS() { gps->LigarGPS(*origem, *destino); }

void AtivarGPS::LigarGPS(Ref<Object> destino) { gps->LigarGPS(*player, *destino); }

void BillBoardIcones::Watch(Camera& camera) {
  camera.willDraw.Add([self = Ref(*this)](Camera& drawn) {
    if (self && self->Running() && &drawn.object() == self->cameraMinimapa.Get()) {
      self->GirarIcones();
    }
  });
}

// Hidden icons are left as they are until they show again.
void BillBoardIcones::GirarIcones() {
  const Vec3 eye = cameraMinimapa->Position();
  for (const Ref<Object>& icon : icones) {
    if (icon->Active()) icon->LookAt(eye);
  }
}

}  // namespace boleia
