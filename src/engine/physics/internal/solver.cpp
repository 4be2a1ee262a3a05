/*
 * Runs Bullet's contact solver with the wheels and joints inside its iteration loop. Solve fills
 * in the settings and starts Bullet, which calls back into the overridden iterations once its
 * solver bodies are ready. There each source prepares its rows, takes a turn in every pass and
 * then finishes. Rows and contacts change the same velocity deltas, so each sees what the others
 * have done.
 */
#include "engine/physics/internal/solver.h"

namespace boleia {
namespace {

// Scenery has no rigid body behind it, so no impulse turns it.
btVector3 TurnFrom(const btSolverBody& body, const btVector3& lever) {
  const btRigidBody* rigid = body.m_originalBody;
  return rigid ? rigid->getInvInertiaTensorWorld() * lever : btVector3(0, 0, 0);
}

}  // namespace

void ImpulseRow::Along(const Ends& ends, Vec3 direction, Vec3 point) {
  linear_ = ToBullet(direction);
  leverA_ = (ToBullet(point) - ends.first->m_worldTransform.getOrigin()).cross(linear_);
  leverB_ = (ToBullet(point) - ends.second->m_worldTransform.getOrigin()).cross(linear_);
  Begin(ends);
}

void ImpulseRow::About(const Ends& ends, Vec3 axis) {
  linear_.setZero();
  leverA_ = leverB_ = ToBullet(axis);
  Begin(ends);
}

void ImpulseRow::Begin(const Ends& ends) {
  a_ = ends.first;
  b_ = ends.second;
  inverseMassA_ = a_->m_invMass.x() * ends.firstLightness;
  inverseMassB_ = b_->m_invMass.x();
  turnA_ = TurnFrom(*a_, leverA_) * ends.firstLightness;
  turnB_ = TurnFrom(*b_, leverB_);
  // Speed gained per unit of impulse. Two bodies of 1000 kg pushed through their centres give
  // 0.001 + 0.001 = 0.002.
  response_ = linear_.length2() * (inverseMassA_ + inverseMassB_) + leverA_.dot(turnA_) +
              leverB_.dot(turnB_);
  startSpeed_ = linear_.dot(a_->m_linearVelocity - b_->m_linearVelocity) +
                leverA_.dot(a_->m_angularVelocity) - leverB_.dot(b_->m_angularVelocity);
  // Applies the impulse kept from the last step. SetImpulse later pushes only the difference, so
  // it must already be in the deltas.
  Push(impulse);
}

void ImpulseSolver::Solve(Problem& problem, float seconds) {
  btContactSolverInfo info;
  info.m_timeStep = seconds;
  info.m_numIterations = problem.passes;
  info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  info.m_splitImpulsePenetrationThreshold = 0;  // no overlap ever turns into speed
  info.m_erp2 = kDepthRecovery;
  info.m_restitutionVelocityThreshold = 1;

  // Bullet files kinematic bodies under this index.
  for (int index = 0; btCollisionObject * body : problem.bodies) body->setWorldArrayIndex(index++);
  initSolverBody(&scenery_, nullptr, seconds);
  sources_ = problem.sources;
  solveGroup(problem.bodies.data(), std::ssize(problem.bodies), problem.contacts.data(),
             std::ssize(problem.contacts), nullptr, 0, info, nullptr, nullptr);
}

btSolverBody* ImpulseSolver::StateOf(Body* body) {
  // The pointer leads into Bullet's pool, which may move if it grows. Bodies used by a source
  // therefore belong in problem.bodies, where they are added before any row is prepared.
  return body ? &m_tmpSolverBodyPool[getOrInitSolverBody(body->rigid, 0)] : &scenery_;
}

btScalar ImpulseSolver::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                                          btPersistentManifold** contacts,
                                                          int contactCount, btTypedConstraint**,
                                                          int, const btContactSolverInfo& info,
                                                          btIDebugDraw*) {
  solveGroupCacheFriendlySplitImpulseIterations(bodies, bodyCount, contacts, contactCount, nullptr,
                                                0, info, nullptr);
  for (ImpulseSource* source : sources_) source->Prepare(*this, info.m_timeStep);
  for (int pass = 0; pass < info.m_numIterations; ++pass) {
    for (ImpulseSource* source : sources_) source->Iterate();
    // Without contacts Bullet has nothing to iterate, but the sources still need all their passes.
    if (contactCount == 0) continue;
    solveSingleIteration(pass, bodies, bodyCount, contacts, contactCount, nullptr, 0, info,
                         nullptr);
  }
  for (ImpulseSource* source : sources_) source->Finish(info.m_timeStep);
  return 0;
}

}  // namespace boleia
