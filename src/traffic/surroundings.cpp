/*
 * Turns physics bodies and running stops into flat obstacles, and answers what the camera can see.
 * Update has to come first: it stores the camera's pose and view angle, which Faces and InView
 * then use, and hands the body colliders outside the traffic's own layer to Add. Two lists of
 * colliders change places at each update, so that Add can tell a body that has just turned up from
 * one that was there before.
 */
#include "traffic/surroundings.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "traffic/traffic_manager.h"
#include "traffic/traffic_stop.h"

namespace boleia::traffic {
namespace {

constexpr float kLightestObstacle = 40;       // kg: cones are driven over
constexpr float kJump = 2, kPlayerJump = 30;  // m in a step
constexpr float kViewMargin = 15;             // degrees
constexpr float kAlwaysInView = 8;            // m
constexpr size_t kUsualBodies = 128;

Footprint FootprintOf(const Collider& collider) {
  const Object& object = collider.object();
  const auto* box = dynamic_cast<const BoxCollider*>(&collider);
  // An upright box keeps its own direction. Once it tilts by more than about 37 degrees, where the
  // cosine falls below 0.8, it gets the plain bounds below, as other shapes do.
  if (box && object.Up().y > 0.8f) {
    return Footprint::Of({object.TransformPoint(box->Center()), object.Rotation()},
                         box->BoxSize() * object.Scale());
  }
  const Bounds bounds = collider.WorldBounds();
  return {.centre = Flat(bounds.Centre()), .half = Flat(bounds.Extent()) / 2.0f};
}

bool IsPlayer(const RigidBody& body) { return body.object().tag == "Player"; }

}  // namespace

Surroundings::Surroundings(Engine& engine) : engine_(engine) {
  known_.reserve(kUsualBodies);
  knownBefore_.reserve(kUsualBodies);
  arrivals_.reserve(kUsualBodies);
}

void Surroundings::Update(std::vector<Obstacle>& obstacles) {
  // Without a main camera the last eye and angle stay in force.
  if (const Camera* camera = engine_.graphics.MainCamera()) {
    eye_ = camera->object().WorldPose();
    const float halfHeight = std::tan(Radians(camera->fieldOfView / 2));
    // From the middle of the view to its corner: with 60 degrees of height and an aspect of 16:9,
    // atan(0.577 * 2.04) is about 50 degrees. The margin makes it 65, whose cosine is about 0.43.
    const float toCorner = std::atan(halfHeight * std::hypot(1.0f, camera->Aspect()));
    viewCosine_ = std::cos(toCorner + Radians(kViewMargin));
  }
  obstacles.clear();
  arrivals_.clear();
  // The last update's list becomes the one to compare with, and the older one is emptied for
  // reuse.
  std::swap(known_, knownBefore_);
  known_.clear();

  std::optional<Vec3> player;
  for (Collider* collider : engine_.physics.BodyColliders(~LayerBit(kTrafficLayer))) {
    Add(*collider, obstacles);
    const RigidBody& body = *collider->AttachedBody();
    if (!IsPlayer(body)) continue;
    const Vec3 at = body.object().Position();
    if (!player || Distance(at, eye_.position) < Distance(*player, eye_.position)) player = at;
  }
  // With no player's body about, the eye stands in for it. player_ starts at infinity, so the
  // first update counts as a jump.
  const Vec3 before = std::exchange(player_, player.value_or(eye_.position));
  jumped_ = Distance(before, player_) > kPlayerJump;

  for (const TrafficStop* stop : engine_.Shared<TrafficStops>().all) {
    obstacles.push_back({.area = Footprint::Of(stop->object().WorldPose(), {stop->width, 0, 0}),
                         .kind = Obstacle::Kind::Line});
  }
}

void Surroundings::Add(Collider& collider, std::vector<Obstacle>& obstacles) {
  const RigidBody& body = *collider.AttachedBody();
  if (!body.isKinematic && !IsPlayer(body) && body.mass < kLightestObstacle) return;
  const Footprint area = FootprintOf(collider);
  obstacles.push_back({area, Flat(body.Velocity()),
                       IsPlayer(body) ? Obstacle::Kind::Player : Obstacle::Kind::Body});
  // Kinematic bodies are obstacles but are not remembered, so one that is let loose later counts
  // as an arrival then.
  if (body.isKinematic) return;
  const auto before = std::ranges::find(knownBefore_, &collider, &Known::collider);
  // Not there before, or moved by more than 2 m since, which is taken as having been put down
  // anew.
  if (before == knownBefore_.end() || Distance(before->centre, area.centre) > kJump) {
    arrivals_.push_back(area);
  }
  known_.push_back({&collider, area.centre});
}

bool Surroundings::Faces(Vec3 point) const {
  return Dot(Normalized(point - eye_.position), eye_.rotation * kForward) > viewCosine_;
}

bool Surroundings::InView(Vec3 position, Vec2 forward) const {
  constexpr float kRoof = 3.4f, kEnd = 6;  // m, of the largest vehicle
  if (Distance(position, eye_.position) < kAlwaysInView) return true;
  // Middle, front and back, at roof height: one point in sight is enough.
  for (const float end : {0.0f, kEnd, -kEnd}) {
    const Vec3 point = position + Raised(forward * end, kRoof);
    if (!Faces(point)) continue;
    // From the far end, so that the player's own rig is the last thing in the way.
    const auto hit = engine_.physics.Linecast(
        point, eye_.position, {.layers = kDefaultRayLayers & ~LayerBit(kTrafficLayer)});
    // Only a collider without a body hides the vehicle. Behind anything that has one, the point
    // still counts as seen.
    if (!hit || hit->collider->AttachedBody()) return true;
  }
  return false;
}

}  // namespace boleia::traffic
