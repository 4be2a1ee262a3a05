// The gallery's picker: a grid of thumbnails, each named after its file.
#pragma once

#include "engine/platform/gallery.h"

namespace boleia {

class Scene;

// Removes itself once the player has picked or cancelled.
void ShowPicker(Scene& scene, const std::string& title, const std::vector<Gallery::Path>& files,
                Gallery::Picked picked);

}  // namespace boleia
