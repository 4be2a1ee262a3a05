// The driver's cab in a driving scene, and all that hangs on it. docs/cab.md describes it.
#pragma once

#include <string>

#include "scenes/settings/settings.h"
#include "scenes/weather/weather.h"

namespace boleia {

// Comes last, since it hides and shows what the others have put on the screen.
void AddCab(const Vehicle& truck, const std::string& kind, const WeatherRig& weather,
            const SettingsPanel& settings);

}  // namespace boleia
