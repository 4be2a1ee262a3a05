// Sun, rain, night and rainy night in a driving scene, which starts in the sun.
#pragma once

#include "scenes/vehicles/vehicle.h"

namespace boleia {

class AudioSource;
class Weather;

inline constexpr float kWiperSeconds = 1.4f;  // out and back

struct WeatherRig {
  Weather* weather;
  // Parents of the falling rain, and of the drops and spray: hide them to go indoors.
  Object *rainOutside, *rainOnTruck;
  // For the cab layer to work.
  Object* VidroSecoLimpador;   // the drops that the wipers clear
  Object* InteriorAgua;        // the spray of a moving truck
  AudioSource* SomLimpadores;  // a loop of kWiperSeconds
};

// Makes the scene's sun too. Comes after the world, and before the roofs that keep its rain off.
WeatherRig AddWeather(Scene& scene, const Vehicle& truck);

}  // namespace boleia
