/*
 * Advances physics by one step: bodies hand over discs, the solver moves them, the bodies take
 * them back, and the triggers then look at the new positions.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigid_body.h"

namespace engine {

Physics::Physics(World& world) {
  world.On(Phase::Physics).Add(this, &Physics::Step);
  world.On(Phase::Answers).Add(this, &Physics::ShowBetweenSteps);
}

void Physics::Step() {
  if (!rigidBodies.empty()) MoveRigidBodies();
  triggers.Step();
}

void Physics::MoveRigidBodies() {
  const uint32_t version = obstacles.Refresh();
  if (std::exchange(obstaclesVersion, version) != version) solver.SetObstacles(obstacles.Footprints());
  discs.clear();
  for (RigidBody* body : rigidBodies) discs.push_back(body->BeginStep());
  solver.Step(discs, kStepSeconds);
  // Disc i belongs to body i, so the list of bodies must keep its order throughout the step.
  for (size_t i = 0; i < discs.size(); ++i) rigidBodies[i]->EndStep(discs[i]);
}

void Physics::ShowBetweenSteps() {
  for (RigidBody* body : rigidBodies) body->ShowBetweenSteps(Time().StepShare());
}

}  // namespace engine
