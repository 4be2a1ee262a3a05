// Bullet's impulse solver, with our wheels and joints taking their turn in each of its passes, so
// that tyres, hitch and contacts all agree at the end of a step.
#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <span>

#include "engine/physics/internal/body.h"

namespace boleia {

class ImpulseSolver;

// One direction in which two bodies push on each other. The impulse is kept between steps as the
// next one's first guess. Speeds and impulses are those of the first body against the second.
class ImpulseRow {
 public:
  struct Ends {
    btSolverBody* first = nullptr;
    btSolverBody* second = nullptr;
    float firstLightness = 1;  // it responds as if this many times lighter
  };

  void Along(const Ends& ends, Vec3 direction, Vec3 point);
  void About(const Ends& ends, Vec3 axis);

  float Speed() const {
    return startSpeed_ + linear_.dot(a_->m_deltaLinearVelocity - b_->m_deltaLinearVelocity) +
           leverA_.dot(a_->m_deltaAngularVelocity) - leverB_.dot(b_->m_deltaAngularVelocity);
  }
  float SpeedUnaided() const { return Speed() - response_ * impulse; }
  // The speed that a unit of impulse makes.
  float Response() const { return response_; }

  void SetImpulse(float total) {
    if (total != impulse) Push(total - std::exchange(impulse, total));
  }
  // Reaches for a speed, with an impulse within limits.
  void Reach(float speed, float least, float most) {
    SetImpulse(Clamp(Ratio(speed - SpeedUnaided(), response_), least, most));
  }
  // An implicit spring: `push` is its impulse at no speed, less `resistance` for each m/s.
  void Spring(float push, float resistance, float least, float most) {
    SetImpulse(
        Clamp((push - resistance * SpeedUnaided()) / (1 + resistance * response_), least, most));
  }

  float impulse = 0;

 private:
  void Begin(const Ends& ends);
  void Push(float change) {
    a_->m_deltaLinearVelocity += linear_ * (inverseMassA_ * change);
    a_->m_deltaAngularVelocity += turnA_ * change;
    b_->m_deltaLinearVelocity -= linear_ * (inverseMassB_ * change);
    b_->m_deltaAngularVelocity -= turnB_ * change;
  }

  btSolverBody* a_ = nullptr;
  btSolverBody* b_ = nullptr;
  btVector3 linear_, leverA_, leverB_, turnA_, turnB_;
  float inverseMassA_ = 0, inverseMassB_ = 0;
  float startSpeed_ = 0;
  float response_ = 0;
};

// A wheel or a joint.
class ImpulseSource {
 public:
  virtual void Prepare(ImpulseSolver& solver, float seconds) = 0;
  virtual void Iterate() = 0;
  virtual void Finish(float /*seconds*/) {}

 protected:
  ~ImpulseSource() = default;
};

class ImpulseSolver : private btSequentialImpulseConstraintSolver {
 public:
  // The share of a contact's depth that one step removes.
  static constexpr float kDepthRecovery = 0.4f;

  struct Problem {
    std::vector<btCollisionObject*> bodies;  // all that take part, simulated or not
    std::vector<btPersistentManifold*> contacts;
    std::vector<ImpulseSource*> sources;
    int passes = 0;
  };

  void Solve(Problem& problem, float seconds);
  // While preparing. Null stands for scenery.
  btSolverBody* StateOf(Body* body);

 private:
  btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                             btPersistentManifold** contacts, int contactCount,
                                             btTypedConstraint**, int,
                                             const btContactSolverInfo& info,
                                             btIDebugDraw*) override;

  std::span<ImpulseSource*> sources_;
  btSolverBody scenery_;
};

}  // namespace boleia
