/*
 * Connects six buttons to moves that all end in `Move`, one step to a click.
 */
#include "menus/map_camera.h"

#include "engine/engine.h"
#include "engine/scene/listeners.h"
#include "engine/ui/widget.h"

namespace boleia {

void GPSCam::OnFirstFrame() {
  Cima->onClick.Add(Calls(*this, &GPSCam::GPSUp));
  Baixo->onClick.Add(Calls(*this, &GPSCam::GPSDown));
  Esquerda->onClick.Add(Calls(*this, &GPSCam::GPSLeft));
  Direita->onClick.Add(Calls(*this, &GPSCam::GPSRight));
  GpsUp->onClick.Add(Calls(*this, &GPSCam::GPSCima));
  GpsDown->onClick.Add(Calls(*this, &GPSCam::GPSBaixo));
}

// In a frame of 0.02 s, a sensitivity of 100 moves the camera 2 units and one of 10000 moves it
// 200.
void GPSCam::Move(Vec3 velocity) { CamGPS->Translate(velocity * engine().time.delta); }

}  // namespace boleia
