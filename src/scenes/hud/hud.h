// The driving screen's own buttons and panels, under the root "Hud". To add a rarely used control,
// give the drawer a tile (drawer.cpp); to have something vanish from a bare screen, name it in
// kReadouts (hud.cpp).
#pragma once

#include <string>

#include "scenes/cab/pieces.h"
#include "scenes/settings/settings.h"

namespace boleia {

void AddHud(const cab::Cab& cab, const cab::Seat& seat, const std::string& kind,
            const SettingsPanel& settings);

}  // namespace boleia
