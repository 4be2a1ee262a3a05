// Moves an object's parts: a clip that loops or holds its end, poses that flags switch on, and arms
// that reach for goals. Disabling it leaves everything where it is.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/arm.h"
#include "engine/core/event.h"

namespace boleia {

struct AnimationClip {
  struct Keyframe {
    float time = 0;  // s
    Vec3 euler;
  };
  // Eases from key to key, which are in order of time.
  struct Track {
    Ref<Object> target;
    std::vector<Keyframe> keys;

    Vec3 At(float time) const;
  };

  float length = 1;   // s
  bool loops = true;  // else it holds its last pose
  std::vector<Track> tracks;
};

class Animator : public Component {
 public:
  enum Side { kLeft, kRight };

  // The target turns to `on` while the parameter is set, and otherwise to `off`.
  struct FlagPose {
    std::string parameter;
    Ref<Object> target;
    Quat off, on;
    bool set = false;
  };

  AnimationClip clip;
  std::vector<FlagPose> poses;
  std::array<Arm, 2> arms;      // by Side; those without bones are left alone
  Event<> onInverseKinematics;  // the moment to set the arms' goals

  // An unknown parameter is a scene error.
  void SetBool(std::string_view parameter, bool value) { PoseOf(parameter).set = value; }

  void OnAnimate() override;

 private:
  FlagPose& PoseOf(std::string_view parameter);

  float time_ = 0;  // s into the clip
};

}  // namespace boleia
