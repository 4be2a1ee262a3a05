// The tuning of a vehicle's brakes, steering and driving aids.
#pragma once

#include "engine/scene/ref.h"

namespace boleia {

class Object;

struct VehicleBrakesClass {
  bool ABS = true;          // the foot brake slows the body and never locks a wheel
  float ABSForce = 0.125f;  // m/s² per km/h, counted from 70 to 150 km/h
  bool handBrakeLock = true;
  bool brakingWithLowRpm = true;  // holds a vehicle that has all but stopped
  bool brakeOnExitingTheVehicle = true;
  float speedFactorEngineBrake = 1;  // of the gear's highest speed, where engine braking begins
  float forceEngineBrake = 1.5f;     // 5 m/s² each
  float vehicleBrakingForce = 0.6f;  // N m per kg, at each wheel
  bool brakeSlowly = false;
  float speedBrakeSlowly = 1;  // 1/s
};

struct VolantSettingsClass {
  enum class SelectRotation { RotationInY, RotationInZ };

  float steeringWheelSpeed = 1.75f;  // locks per second
  float maxAngle = 25;               // degrees
  bool keepRotated = false;          // does not return to the centre by itself
  float steeringAssist = 0.5f;       // degrees of counter-steer per degree of slide
  float steeringLimit = 0.4f;        // how much speed narrows the lock
  bool useLerp = false;

  // The wheel in the cab.
  Ref<Object> steeringWheelObject;
  SelectRotation rotationType = SelectRotation::RotationInZ;
  float numberOfTurns = 0.75f;  // from the centre to full lock
  bool invertRotation = false;
};

struct VehiclePhysicsStabilizersClass {
  Ref<Object> centerOfMass;
  float downForceAngleFactor = 0.2f;   // the share of the down force left when on its side
  float vehicleDownForce = 1;          // m/s²
  float antiRollForce = 3.5f;          // m/s² at a full travel's difference across an axle
  float stabilizeSlippage = 0;         // the share of a turn of the body passed to its velocity
  float stabilizeAngularVelocity = 0;  // 1/s: how fast yaw dies out
  float rigidbodyMaxDrag = 0.025f;     // 1/s
  float airDrag = 0.3f;                // m/s² while coasting
  float airRotation = 0.5f;            // help to stay level in the air
  bool stabilizeTireSlips = true;      // extra grip, on top of the wheel colliders' own
  float tireSlipsFactor = 1;
  float helpToTurn = 0.1f;           // m by which that grip acts ahead of a steered wheel
  float helpToStraightenOut = 0.1f;  // where it acts: 0 the ground, 1 the centre of mass
  float localSurfaceForce = 1;
  float extraGravity = 1;  // m/s²
};

}  // namespace boleia
