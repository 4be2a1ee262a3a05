/*
 * Two buttons move the vehicle's top speed in steps of 5, and each frame shows the limit and picks
 * the speedometer's pointer factor to suit it.
 */
#include "cab/speed_limiter.h"

#include "engine/scene/listeners.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr int kLimitStep = 5;  // km/h

}  // namespace

void LimitadorVel::AumentaLimite() { Controlador->_vehicleTorque.maxVelocityKMh += kLimitStep; }

void LimitadorVel::AbaixaLimite() { Controlador->_vehicleTorque.maxVelocityKMh -= kLimitStep; }

void LimitadorVel::OnFirstFrame() {
  Cima->onClick.Add(Calls(*this, &LimitadorVel::AumentaLimite));
  Baixo->onClick.Add(Calls(*this, &LimitadorVel::AbaixaLimite));
}

void LimitadorVel::OnFrame() {
  const int limit = Controlador->_vehicleTorque.maxVelocityKMh;
  VelocidadeLimite->text = std::to_string(limit);
  float& factor = Controlador->_speedometer._speedometerModel2.speedPointerRotationFactor;
  // The bounds belong to the outer bands: 150 gives 1.4, 100 gives 1, 70 gives 0.5 and 30 gives
  // 0.2. Between 70 and 100 the last factor stays.
  if (limit >= 100) factor = limit >= 150 ? 1.4f : 1;
  if (limit <= 70) factor = limit <= 30 ? 0.2f : 0.5f;
}

}  // namespace boleia
