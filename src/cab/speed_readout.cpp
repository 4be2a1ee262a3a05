#include "cab/speed_readout.h"

#include "engine/ui/graphic.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

// Rounds to the nearest whole number, so 79.6 is shown as 80.
void Vel_Oroch::OnFrame() { TextoVelocidade->text = std::to_string(std::lround(Controlador->KMh)); }

}  // namespace boleia
