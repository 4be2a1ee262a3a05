/*
 * Ties two bodies together with a stop for each turn and slide and a drive for each slide. Refresh
 * settles which bodies are linked; Prepare then measures their angles and offsets and sets each
 * row's target and bounds, and Iterate applies the active rows. Prepare reads both bodies, so it
 * needs a link.
 */
#include "engine/physics/internal/link.h"

namespace boleia {
namespace {

constexpr float kRecovery = 0.3f;      // of the error, each step
constexpr float kFastestRecovery = 2;  // m/s or rad/s, so that linking from afar flings nothing

Body* Running(RigidBody* body) { return body && body->Running() ? &Body::Of(*body) : nullptr; }

}  // namespace

void Joint::Refresh() {
  Body* newConnected = Running(owner.connectedBody.Get());
  Body* newBase = newConnected ? Running(owner.object().Get<RigidBody>()) : nullptr;
  if (!newBase || newBase == newConnected) return Unlink();
  if (owner.ownerIsTowed) std::swap(newBase, newConnected);
  // Compared after the swap, so that a change of ownerIsTowed links anew; an unchanged pair keeps
  // its rows and its anchor.
  if (newBase == base && newConnected == connected) return;
  Unlink();
  base = newBase;
  connected = newConnected;
  base->Wake();
  connected->Wake();
  // Reached only on a new link, so the anchor is fixed by where the two objects stand at that
  // moment.
  if (owner.autoConfigureConnectedAnchor) {
    owner.connectedAnchor = owner.connectedBody->object().InverseTransformPoint(
        owner.object().TransformPoint(owner.anchor));
  }
}

void Joint::Unlink() {
  if (!base) return;
  base->Wake();
  connected->Wake();
  base = connected = nullptr;
  borneMass = 0;
  carried = false;
  stops_ = {};
  drives_ = {};
}

void Joint::Prepare(ImpulseSolver& solver, float seconds) {
  const ImpulseRow::Ends ends{solver.StateOf(connected), solver.StateOf(base), MassScale()};
  PrepareAngular(ends, seconds);
  PrepareLinear(ends, seconds);
}

void Joint::PrepareLinear(const ImpulseRow::Ends& ends, float seconds) {
  const Vec3 point = connected->pose * ConnectedAnchor();
  // Summed from small terms, which keeps it precise far from the origin.
  const Vec3 gap = Vec3(connected->centre - base->centre) +
                   connected->pose.rotation * (ConnectedAnchor() - connected->localCentre) -
                   base->pose.rotation * (BaseAnchor() - base->localCentre);
  const JointMotion motions[] = {owner.xMotion, owner.yMotion, owner.zMotion};
  const JointDrive drives[] = {owner.xDrive, owner.yDrive, owner.zDrive};
  const glm::mat3 axes = glm::mat3_cast(base->pose.rotation);
  for (int i = 0; i < 3; ++i) {
    const float offset = Dot(gap, axes[i]);
    Stop& stop = stops_[3 + i];
    if (stop.Prepare(motions[i], offset, owner.linearLimit, seconds)) {
      stop.row.Along(ends, axes[i], point);
    }
    if (drives_[i].Prepare(motions[i] == JointMotion::Locked ? JointDrive{} : drives[i], offset,
                           seconds)) {
      drives_[i].row.Along(ends, axes[i], point);
    }
  }
}

void Joint::PrepareAngular(const ImpulseRow::Ends& ends, float seconds) {
  const Vec3 angles = EulerAngles(Inverse(base->pose.rotation) * connected->pose.rotation);
  const Vec3 up = base->pose.rotation * kUp, ahead = connected->pose.rotation * kForward;
  const Vec3 right = Normalized(Cross(up, ahead));
  // Each is square to the axes of the other two angles, and so changes only its own.
  const Vec3 axes[] = {right, Cross(ahead, right), Cross(right, up)};
  const JointMotion motions[] = {owner.angularXMotion, owner.angularYMotion, owner.angularZMotion};
  for (int i = 0; i < 3; ++i) {
    // Folds the angle to the short way round, so that 350° counts as −10°.
    const float angle = Radians(DeltaAngle(0, angles[i]));
    if (stops_[i].Prepare(motions[i], angle, Radians(owner.angularLimit[i]), seconds)) {
      stops_[i].row.About(ends, axes[i]);
    }
  }
}

void Joint::Iterate() {
  // Drives go first, so that in each pass the stops have the last word.
  for (Drive& drive : drives_) {
    if (drive.active) drive.row.Spring(drive.push, drive.resistance, -drive.most, drive.most);
  }
  for (Stop& stop : stops_) {
    if (stop.active) stop.row.Reach(stop.speed, stop.least, stop.most);
  }
}

bool Joint::Stop::Prepare(JointMotion motion, float offset, float limit, float seconds) {
  active = motion != JointMotion::Free;
  const bool locked = motion == JointMotion::Locked || limit <= 0;
  // With a limit of 0.5 m and steps of 0.02 s, an offset of 0.4 gives back = −0.1 / 0.02 = −5 and
  // so a speed of 5 m/s outward; an offset of 0.6 gives 0.1 × 0.3 / 0.02 = 1.5 and a speed of
  // −1.5, inward.
  const float beyond = std::abs(offset) - (locked ? 0 : limit);
  // Short of a limit, it may go as fast as just reaches it.
  const float back =
      beyond > 0 ? std::min(beyond * kRecovery / seconds, kFastestRecovery) : beyond / seconds;
  speed = -Sign(offset) * back;
  least = active && (locked || offset >= 0) ? -kInfinity : 0;
  most = active && (locked || offset < 0) ? kInfinity : 0;
  // A limited stop may push only back towards zero, so an impulse left from the opposite side is
  // cut to 0, as is that of a freed stop.
  row.impulse = Clamp(row.impulse, least, most);
  return active;
}

bool Joint::Drive::Prepare(const JointDrive& drive, float offset, float seconds) {
  push = -drive.positionSpring * offset * seconds;
  // The spring is reckoned at the end of the step, when speed has changed the offset further,
  // which keeps a stiff one stable: 1000 N/m with a damper of 100 at 0.02 s resists by (20 + 100)
  // × 0.02 = 2.4 for each m/s.
  resistance = (drive.positionSpring * seconds + drive.positionDamper) * seconds;
  most = drive.maximumForce * seconds;
  active = resistance > 0;
  if (!active) row.impulse = 0;
  return active;
}

}  // namespace boleia
