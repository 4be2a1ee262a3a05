/*
 * Poses an object's parts in a fixed order each time it animates. The clip writes its tracks, the
 * flag poses turn their targets, and the arms reach last, because they solve from where the
 * earlier steps left the bones.
 */
#include "engine/anim/animator.h"

#include "engine/engine.h"

namespace boleia {
namespace {

constexpr float kPoseRate = 18;  // 1/s

}  // namespace

Vec3 AnimationClip::Track::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  // Before the first key that key's pose holds. A track without keys also lands here, and at()
  // throws.
  if (next == keys.begin()) return keys.at(0).euler;
  const Keyframe& last = *std::prev(next);
  if (next == keys.end()) return last.euler;
  return Lerp(last.euler, next->euler, SmoothStep(last.time, next->time, time));
}

Animator::FlagPose& Animator::PoseOf(std::string_view parameter) {
  const auto found = std::ranges::find(poses, parameter, &FlagPose::parameter);
  if (found == poses.end()) throw SceneError("no parameter '" + std::string(parameter) + "'");
  return *found;
}

void Animator::OnAnimate() {
  const float delta = engine().time.delta;
  time_ = clip.loops ? Repeat(time_ + delta, clip.length) : std::min(time_ + delta, clip.length);
  for (const AnimationClip::Track& track : clip.tracks)
    track.target->SetLocalEuler(track.At(time_));
  for (const FlagPose& pose : poses) {
    // Covers a share of the angle that remains: in a frame of 1/60 s, 18 / 60 = 0.3 of it.
    pose.target->SetLocalRotation(
        Slerp(pose.target->LocalRotation(), pose.set ? pose.on : pose.off, kPoseRate * delta));
  }
  onInverseKinematics();
  for (const Arm& arm : arms) {
    if (arm.upper) arm.Reach();
  }
}

}  // namespace boleia
