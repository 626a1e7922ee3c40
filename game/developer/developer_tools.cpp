#include "game/developer/developer_tools.h"

#include <cmath>

#include "engine/data/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/input.h"
#include "engine/ui/joystick.h"

namespace pelmora {
namespace {

constexpr float kNearPoint = 0.4f;

void CheckBelow(Object& object, std::vector<std::string>& broken) {
  const Quat turn = object.Rotation();
  // Angles made from a turn are finite exactly when the turn is.
  const bool badTurn = DebugInvalidObjects::IsInvalidVector(Vec3(turn.x, turn.y, turn.z)) || !std::isfinite(turn.w);
  if (DebugInvalidObjects::IsInvalidVector(object.Position()) || badTurn ||
      DebugInvalidObjects::IsInvalidVector(object.LocalScale())) {
    broken.push_back(object.Path() + " has an invalid transform");
  }
  if (const engine::Collider* collider = object.TryGet<engine::Collider>()) {
    // Its placed shape is empty when anything is not finite, so the shape's own numbers are looked at.
    if (DebugInvalidObjects::IsInvalidVector(collider->size) ||
        DebugInvalidObjects::IsInvalidVector(collider->offset) || !std::isfinite(collider->radius)) {
      broken.push_back(object.Path() + " has invalid collider bounds");
    }
  }
  for (Object* child : object.Children()) CheckBelow(*child, broken);
}

}  // namespace

bool DebugInvalidObjects::IsInvalidVector(Vec3 vector) {
  return !std::isfinite(vector.x) || !std::isfinite(vector.y) || !std::isfinite(vector.z);
}

std::vector<std::string> DebugInvalidObjects::Check(Object& top) {
  std::vector<std::string> broken;
  CheckBelow(top, broken);
  return broken;
}

void DebugInvalidObjects::OnFrame() {
  // Every component this engine holds is a real one, so there is no empty slot to report.
  for (const std::string& line : Check(engine::World::Current().Root())) engine::log::Error("{}", line);
}

void AIHandler::OnWake() { body = Self().Get<engine::RigidBody>(); }

void AIHandler::OnFrame() {
  if (points.empty()) return;
  const Vec3 target = At(points, i)->Position();
  Vec3 way = target - Self().Position();
  way.y = 0;
  if (glm::length(way) < kNearPoint) {
    i = (i + 1) % Count(points);
    return;
  }
  body->SetVelocity(glm::normalize(way) * moveSpeed);
}

void PlayerHandler::OnWake() { body = Self().Get<engine::RigidBody>(); }

void PlayerHandler::OnFrame() { body->SetVelocity(Vec3(joystick->Horizontal(), 0, joystick->Vertical()) * moveSpeed); }

void DeveloperSceneLink::Open() { Service<engine::Scenes>().Load(scene); }

void DovrikTest::OnFrame() {
  if (!Service<engine::Input>().WasKeyPressed("Space")) return;
  OnSpacePressed.Raise();
  OnSpacePressed.Raise();
}

}  // namespace pelmora
