// The parts that cab.cpp puts together.
#pragma once

#include "cab/vehicle_funcoes.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/data.h"
#include "scenes/vehicles/vehicle.h"

namespace boleia {

class CameraInt;
class Trunel_Regulagem;

namespace cab {

struct Cab {
  const Vehicle& truck;
  Scene& scene;
  Vehicle_Funcoes& functions;
  Data settings;
};

// The seat carries the head, and the head the camera.
struct Seat {
  int view;  // among the vehicle's
  Camera& camera;
  CameraInt& head;
  Trunel_Regulagem& adjuster;
};

// Heard the same everywhere.
AudioSource& AddCabSound(const Cab& cab, const char* name, Clip clip, float volume);

// views.cpp
Seat AddViews(const Cab& cab);
Camera& AddFreeCamera(const Cab& cab);

// driver.cpp
void AddHands(const Vehicle& truck);

// garage.cpp: the mirror and the small car.
void FurnishGarage(const Cab& cab, const Seat& seat);

}  // namespace cab
}  // namespace boleia
