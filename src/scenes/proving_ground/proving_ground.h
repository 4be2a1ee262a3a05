// The scene "proving-ground": a test track on which to try vehicles, away from the road world.
#pragma once

namespace boleia {

class Scene;

void BuildProvingGround(Scene& scene);

}  // namespace boleia
