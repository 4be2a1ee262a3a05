// What the local adverts look like.
#pragma once

#include "engine/platform/adverts.h"

namespace boleia {

class Scene;

Object& AddAdvertPanel(Scene& scene, AdFormat format, const std::string& tip,
                       const AdService::PanelActions& actions);

}  // namespace boleia
