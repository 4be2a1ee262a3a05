#include "gps/requests.h"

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

void BillBoardIcones::GirarIcones() {
  for (const Ref<Object>& icon : icones) icon->LookAt(cameraMinimapa->Position());
}

}  // namespace boleia
