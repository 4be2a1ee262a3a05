// The scene "shop", where vehicles are bought, borrowed and taken out.
#pragma once

namespace boleia {

class Scene;

void BuildShop(Scene& scene);

}  // namespace boleia
