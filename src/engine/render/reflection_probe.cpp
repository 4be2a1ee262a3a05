/*
 * Keeps the world's list of probes in the order of enabling; erasing one leaves the others' order
 * alone.
 */
#include "engine/render/reflection_probe.h"

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/render_world.h"

namespace boleia {

void ReflectionProbe::OnEnable() { engine().graphics.world().probes.push_back(this); }

void ReflectionProbe::OnDisable() { std::erase(engine().graphics.world().probes, this); }

}  // namespace boleia
