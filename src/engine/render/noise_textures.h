// The few pictures that the shaders themselves need. Private to the renderer.
#pragma once

#include "engine/core/picture.h"

namespace boleia {

// The first three tile.
Picture MottlePicture();  // around mid-grey
Picture CloudPicture();   // red: how thick; green: fine wisps
Picture RipplePicture();  // red and green: slopes, around a half
Picture PuffPicture();    // white, fading to its rim

}  // namespace boleia
