// What every place of business in a driving scene needs: a zone with its prompt, a route to it and
// an icon on the minimap.
//
//   Button& prompt = AddPromptButton(canvas, "Abastecer", "Abastecer", "gas-station");
//   OffCanvas& zone = AddPromptZone(scene, "Bomba", site.stop, prompt.object(), {"gas-station"});
//   AddRouteRequest(gps, zone.object());
#pragma once

#include <string>

#include "engine/core/color.h"
#include "gps/gps.h"
#include "gps/requests.h"
#include "road/prompt_zone.h"
#include "scenes/ui/kit.h"

namespace boleia {

struct Badge {
  std::string icon;  // of the icon font
  Color color = Theme::kAmber;
};

inline constexpr float kZoneRadius = 7;

// A root object with a square trigger that stands on the ground at `pose`.
Object& AddZoneVolume(Scene& scene, std::string name, const Pose& pose, float radius = kZoneRadius);

struct Beacon {
  Object& root;
  Object& ground;  // a ring, for level ground
  Object& glow;    // a wall of light under a turning badge
};
// A marker that shows for as long as its root is active.
Beacon AddBeacon(Object& parent, const Badge& badge, float radius = kZoneRadius);
// One that shows only while the zone is enabled, and dims when the player is inside.
void MarkZone(PromptZone& zone, const Badge& badge, float radius = kZoneRadius);

// A marked volume with an OffCanvas. The prompt starts hidden.
OffCanvas& AddPromptZone(Scene& scene, std::string name, const Pose& pose, Object& prompt,
                         const Badge& badge, float radius = kZoneRadius);

// Where prompts go: above the gauges, with row 1 above row 0.
Anchoring PromptPlace(int row = 0);
Button& AddPromptButton(Object& canvas, std::string name, std::string caption, std::string icon,
                        int row = 0);

// For these two, look the guidance up once: `*scene.Find<GPS>()`.

// On the destination's object, and disabled: enabling it asks for the route from the truck.
ExemploGPS& AddRouteRequest(GPS& gps, Object& destination);
// A child of `place`, so it comes and goes with it. Every site has its own already; this one is
// larger and drawn over those.
Object& AddMapIcon(GPS& gps, Object& place, const Badge& badge);
// The smaller kind, for what is always there.
Object& AddMapLandmark(GPS& gps, Object& place, const Badge& badge);

}  // namespace boleia
