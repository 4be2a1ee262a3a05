/*
 * Marks places in the driving scenes, both on the ground and on the minimap. AddPromptZone joins a
 * trigger volume, an OffCanvas that holds the prompt, and a beacon whose ring, wall and badge are
 * unlit meshes. Minimap icons reuse the beacon's medal and symbol, but are layered by draw order.
 * Routes are prepared as disabled requests on the destination.
 */
#include "scenes/zones/zones.h"

#include "art/scenery/lettering.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "road/rotate.h"
#include "scenes/zones/map_order.h"

namespace boleia {
namespace {

constexpr float kZoneHeight = 6;
constexpr float kBeaconSeenFrom = 260;  // m
constexpr float kBadgeHeight = 6.2f, kBadgeRadius = 1.5f;
constexpr int kRingSides = 32;

MeshRenderer& AddUnlit(Object& object, MeshData mesh, Material material) {
  auto& renderer = object.Add<MeshRenderer>(MakeMesh(std::move(mesh)), MakeMaterial(material));
  renderer.castShadows = false;
  return renderer;
}

// The badge's icon, facing +z.
MeshRenderer& AddSymbol(Object& object, const Badge& badge, float size, float z) {
  Lettering& lettering = object.scene().engine().Shared<Lettering>();
  MeshBuilder m;
  const Color c = badge.color;
  // Weighs how bright the badge looks: pure yellow gives 0.9 and takes a dark icon, pure red gives
  // 0.3 and takes a white one.
  const bool light = 0.3f * c.r + 0.6f * c.g + 0.1f * c.b > 0.68f;
  lettering.Icon(m.Paint(light ? Theme::kInk : kWhite), badge.icon, {0, 0, z}, size);
  return AddUnlit(object.AddChild("Symbol"), m.Take(),
                  {.shader = Shader::UnlitTransparent, .texture = lettering.Ink()->texture});
}

// A disc in a white rim, facing +z.
MeshData Medal(const Badge& badge, float radius, float z) {
  MeshBuilder m;
  // A lathed disc lies flat; a quarter turn about x stands it up to face +z.
  const auto upright = m.At({0, 0, z}, {90, 0, 0});
  m.Paint(kWhite).Lathe({{radius, 0}, {radius * 0.86f, 0}}, 16);
  m.Paint(badge.color).Lathe({{radius * 0.86f, 0}, {0, 0}}, 16);
  return m.Take();
}

MeshData GroundRing(Color color, float radius) {
  MeshBuilder m;
  const float inner = radius - 0.55f;
  m.Paint(color).Lathe({{inner, 0}, {radius * 0.55f, 0}}, kRingSides);
  // Edit changes the vertices laid so far, so it must run before the bright rim is added. The glow
  // goes from 0.4 at its outer edge to nothing at its inner one.
  m.Edit(
      [&](Vertex& v) { v.color = color.WithAlpha(Length(v.position) > inner - 0.1f ? 0.4f : 0); });
  m.Paint(color.WithAlpha(0.95f)).Lathe({{radius, 0}, {inner, 0}}, kRingSides);
  return m.Take();
}

MeshData WallOfLight(Color color, float radius) {
  MeshBuilder m;
  m.Lathe({{radius, 0}, {radius, 0.7f}, {radius, 3}}, kRingSides).TwoSided();
  // The profile's rings at 0, 0.7 and 3 get 0.65, 0.3 and 0, and the light fades between them.
  m.Edit([&](Vertex& v) {
    v.color = color.WithAlpha(v.position.y > 1 ? 0 : v.position.y > 0.1f ? 0.3f : 0.65f);
  });
  return m.Take();
}

void AddTurningBadge(Object& glow, const Badge& badge) {
  // Tipped back so that its z points up. The cone at negative z thus hangs below the badge, with
  // its tip 6.2 - 2.9 = 3.3 above the beacon's foot.
  Object& pivot = glow.AddChild("Pivot", kUp * kBadgeHeight, Euler(-90, 0, 0));
  pivot.Add<Rotate>();
  MeshBuilder rim;
  rim.Paint(Color::Hex(0xE4E4E4))
      .Cylinder({0, -0.12f, 0}, {0, 0.12f, 0}, kBadgeRadius, 16, MeshBuilder::Ends::Open);
  rim.Paint(badge.color).Cone({0, 0, -2.9f}, {0, 0, -1.8f}, 0, 0.6f, 4);
  AddUnlit(pivot, rim.Take(), {.shader = Shader::Unlit});
  for (const float yaw : {0, 180}) {
    // Undoes the pivot's tilt, then turns the second face half round, so the icon reads from front
    // and back.
    Object& face = pivot.AddChild("Face", {}, Euler(90, 0, 0) * Euler(0, yaw, 0));
    AddUnlit(face, Medal(badge, kBadgeRadius, 0.12f), {.shader = Shader::Unlit});
    AddSymbol(face, badge, kBadgeRadius * 1.2f, 0.14f).material->depthOffset = 1;
  }
}

Object& AddMapBadge(GPS& gps, Object& place, const Badge& badge, float radius, MapOrder order) {
  Object& icon = place.AddChild("MapIcon");
  icon.layer = kMinimapLayer;
  AddUnlit(icon, Medal(badge, radius, 0), MapMaterial(order));
  // One above its medal: MapOrder::Icon is 5, so the medal is drawn at 10, the symbol at 11 and
  // the truck at 12.
  AddSymbol(icon, badge, radius * 1.25f, 0).material->order = MapMaterial(order).order + 1;
  gps.object().Require<BillBoardIcones>().icones.push_back(icon);
  return icon;
}

}  // namespace

Object& AddZoneVolume(Scene& scene, std::string name, const Pose& pose, float radius) {
  Object& zone = scene.Add(std::move(name), pose.position, pose.rotation);
  // Raised by half its height, so it reaches from 0 to 6 above the pose. A radius of 7 gives sides
  // of 14.
  zone.Add<BoxCollider>(Vec3(2 * radius, kZoneHeight, 2 * radius), kUp * kZoneHeight / 2.0f)
      .SetTrigger(true);
  return zone;
}

Beacon AddBeacon(Object& parent, const Badge& badge, float radius) {
  Object& root = parent.AddChild("Beacon");
  const Beacon beacon{root, root.AddChild("Ring"), root.AddChild("Glow")};
  AddUnlit(beacon.ground, GroundRing(badge.color, radius),
           {.shader = Shader::UnlitTransparent, .depthOffset = 3});
  AddUnlit(beacon.glow, WallOfLight(badge.color, radius), {.shader = Shader::UnlitTransparent});
  AddTurningBadge(beacon.glow, badge);
  // Reaches only the parts that exist by now, so it must come after the badge is added.
  for (Renderer* part : root.GetAllInChildren<Renderer>()) part->SetDrawDistance(kBeaconSeenFrom);
  return beacon;
}

void MarkZone(PromptZone& zone, const Badge& badge, float radius) {
  const Beacon beacon = AddBeacon(zone.object(), badge, radius);
  ZoneBeacon& keeper = beacon.root.Add<ZoneBeacon>();
  keeper.zone = zone;
  keeper.ground = beacon.ground;
  keeper.glow = beacon.glow;
}

OffCanvas& AddPromptZone(Scene& scene, std::string name, const Pose& pose, Object& prompt,
                         const Badge& badge, float radius) {
  OffCanvas& zone = AddZoneVolume(scene, std::move(name), pose, radius).Add<OffCanvas>();
  zone.Canvas1 = prompt;
  prompt.SetActive(false);
  MarkZone(zone, badge, radius);
  return zone;
}

// Row 0 stands at 190 and row 1 at 262; at 60 high they leave 12 between them.
Anchoring PromptPlace(int row) { return At(Corner::Bottom, {0, 190 + 72 * row}, {300, 60}); }

Button& AddPromptButton(Object& canvas, std::string name, std::string caption, std::string icon,
                        int row) {
  return AddButton(canvas, std::move(name), std::move(caption), PromptPlace(row),
                   ButtonStyle::Primary, std::move(icon));
}

ExemploGPS& AddRouteRequest(GPS& gps, Object& destination) {
  ExemploGPS& request = destination.Add<ExemploGPS>();
  // Read during this call, so playerReal must be set by then.
  request.origem = gps.playerReal;
  request.destino = destination;
  request.gps = gps;
  request.SetEnabled(false);
  return request;
}

Object& AddMapIcon(GPS& gps, Object& place, const Badge& badge) {
  return AddMapBadge(gps, place, badge, 30, MapOrder::Icon);
}

Object& AddMapLandmark(GPS& gps, Object& place, const Badge& badge) {
  return AddMapBadge(gps, place, badge, 22, MapOrder::Landmark);
}

}  // namespace boleia
