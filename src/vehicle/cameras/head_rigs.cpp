// The cameras that are somebody's head: they look around, and sway with the vehicle.
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/cameras/camera_rig.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

// A derived Move calls Sway first, then adds the input to look_, then calls Turn, which puts both
// on the view. The sway is kept apart from look_, so it neither builds up there nor counts against
// the limits of looking.
class HeadRig : public CameraRig {
 public:
  using CameraRig::CameraRig;

  // Taking the present velocities as the last ones keeps a jump in speed, as after a teleport,
  // from reaching the next Sway as a huge acceleration. look_ is left alone, so the head keeps its
  // direction.
  void Reset() override {
    lastRBVelocityForCameras = vehicle_.zorv_Rigidbody->Velocity();
    lastRBAngularVelocityForCameras = vehicle_.zorv_Rigidbody->AngularVelocity();
    XIncrementFrstPerson = yIncrementFrstPerson = 0;
  }

 protected:
  void Sway(const HeadMotionSettings& motion, float delta) {
    if (!motion.enableAutomaticMovement) return Reset();
    const RigidBody& body = *vehicle_.zorv_Rigidbody;
    const Vec3 velocity = body.Velocity();
    const Vec3 spin = body.AngularVelocity();
    // The exchange stores this velocity while handing back the previous one, so a second Sway in
    // the same frame would see no change.
    const Vec3 acceleration =
        (velocity - std::exchange(lastRBVelocityForCameras, velocity)) / Clock::kStep;
    const float yawAcceleration =
        (spin - std::exchange(lastRBAngularVelocityForCameras, spin)).y / Clock::kStep;
    XIncrementFrstPerson =
        Lerp(XIncrementFrstPerson, -motion.maxHorizontalDisplacement * yawAcceleration,
             delta * motion.displacementSpeed * 0.3f);

    // Speeding up tips a head that looks ahead back, and one that looks behind forward.
    const float along = Dot(Flat(acceleration), Flat(vehicle_.object().Forward()));
    // Changes sign when the head looks back and fades to 0 when it looks sideways, where speeding
    // up then tips it neither way.
    const float facingAhead = Cross(View().Forward(), vehicle_.object().Right()).y;
    // An acceleration of 20 or less gives 1, 40 gives 2, and 60 or more gives 3.
    const float rate = Clamp(Length(acceleration) * 0.05f, 1, 3);
    const float limit = motion.maxVerticalDisplacement;
    yIncrementFrstPerson = Clamp(
        Lerp(yIncrementFrstPerson, facingAhead * along * motion.displacementSpeed, rate * delta),
        -limit, limit);
  }

  // Stores the clamped look, so that input past a limit is not saved up and turning back answers
  // at once. Sway is added afterwards and may carry the view slightly past the limit.
  void Turn(Vec2 least, Vec2 most, float ease) {
    look_ = {ClampAngle(look_.x, least.x, most.x), ClampAngle(look_.y, least.y, most.y)};
    const Vec2 angles = look_ + Vec2(XIncrementFrstPerson, yIncrementFrstPerson);
    const Quat goal = start_.rotation * Euler(-angles.y, angles.x, 0);
    View().SetLocalRotation(Slerp(View().LocalRotation(), goal, ease));
  }

  const Pose start_ = View().LocalPose();
  Vec2 look_{0};  // degrees to the right and up

 private:
  float XIncrementFrstPerson = 0, yIncrementFrstPerson = 0;  // degrees of sway
  Vec3 lastRBVelocityForCameras{0};
  Vec3 lastRBAngularVelocityForCameras{0};
};

class FirstPersonRig final : public HeadRig {
 public:
  using HeadRig::HeadRig;

  void Move(const CameraFrame& frame) override {
    const FirstPersonCameraSettingsClass& settings = Settings().firstPersonCamera;
    Sway(settings, frame.delta);
    look_ += frame.look * settings.sensibility;
    const Vec2 reach{settings.horizontalAngle, settings.verticalAngle};
    Turn(-reach, reach, frame.Ease(15));
  }
};

// Looking left, the driver leans out of the window, and can then look right back.
class CabRig final : public HeadRig {
 public:
  using HeadRig::HeadRig;

  void Move(const CameraFrame& frame) override {
    const ETSStyleCameraCameraSettingsClass& settings = Settings().ETS_StyleCamera;
    Sway(settings, frame.delta);
    look_ += frame.look * settings.sensibility;
    const float reach = settings.ETS_CameraShift;
    // With a reach of 0.6 the head stays put until look_.x is -10 and is fully out, 0.6 to the
    // left, at -40.
    const float lean = Clamp(look_.x / 50 + reach / 3, -reach, 0);
    View().SetLocalPosition(
        Lerp(View().LocalPosition(), start_.position + kRight * lean, 10 * frame.delta));
    Turn({-180, -60}, {80, 60}, frame.Ease(10));
    // Only for such an entry does GiveEars make sure of the two filters that Muffle requires.
    if (Entry().internalCamera) {
      Muffle(Distance(start_.position, View().LocalPosition()) < 0.8f * reach);
    }
  }

 private:
  void Muffle(bool inside) {
    // Lets only a change through, so the filters are not set again every frame.
    if (std::exchange(changeDistance, inside) == inside) return;
    View().Require<AudioLowPassFilter>().SetEnabled(inside);
    View().Require<AudioDistortionFilter>().SetEnabled(inside);
  }

  bool changeDistance = false;  // the head was last inside
};

}  // namespace

std::unique_ptr<CameraRig> MakeFirstPersonRig(ZorvVehicleController& vehicle, int index) {
  return std::make_unique<FirstPersonRig>(vehicle, index);
}

std::unique_ptr<CameraRig> MakeCabRig(ZorvVehicleController& vehicle, int index) {
  return std::make_unique<CabRig>(vehicle, index);
}

}  // namespace boleia
