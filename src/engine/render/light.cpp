/*
 * Keeps the world's list of lights to those enabled, as bare pointers that each light adds and
 * takes out itself. Lighting walks that list for every view it sets up.
 */
#include "engine/render/light.h"

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/render_world.h"

namespace boleia {

void Light::OnEnable() { engine().graphics.world().lights.push_back(this); }

void Light::OnDisable() { std::erase(engine().graphics.world().lights, this); }

Light& AddSun(Scene& scene, std::string name) {
  Light& sun = scene.Add(std::move(name), {}, Euler(42, 55, 0)).Add<Light>(LightType::Directional);
  sun.color = Color::Hex(0xFFE8BE);
  sun.intensity = 0.73f;
  sun.shadows = Shadows::Soft;
  return sun;
}

}  // namespace boleia
