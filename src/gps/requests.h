// What asks the guidance for a route, and what keeps the minimap's icons upright.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace boleia {

class Camera;
class GPS;

// Asks for its route two seconds after each time that it is enabled.
class ExemploGPS : public Component {
 public:
  Ref<Object> origem, destino;
  Ref<GPS> gps;

  void LoadGPS();

  void OnEnable() override;
};

// For the buttons of the GPS menu.
class AtivarGPS : public Component {
 public:
  Ref<Object> player;
  Ref<GPS> gps;

  void LigarGPS(Ref<Object> destino);
};

// The icons face the camera that shows them, turned only as it draws.
class BillBoardIcones : public Component {
 public:
  std::vector<Ref<Object>> icones;
  Ref<Object> cameraMinimapa;

  // For each camera that may show them.
  void Watch(Camera& camera);
  void GirarIcones();
};

}  // namespace boleia
