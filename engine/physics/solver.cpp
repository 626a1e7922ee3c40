/*
 * Moves discs in a Box2D world without gravity, whose plane is the ground. Each disc has a dynamic
 * body that is kept between steps; before a step it is loaded with the caller's position and
 * velocity, and afterwards the results are written back. Heights take no part in the movement, and
 * serve only to switch off contacts between shapes that pass over or under each other.
 */
#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 3;
// Gives even an empty disc a circle with some area, and so some mass.
constexpr float kLeastRadius = 0.01f;

b2Vec2 ToLibrary(Vec2 v) { return {v.x, v.y}; }
Vec2 FromLibrary(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

/// The library's world. All obstacles are fixtures of one body, so that a step does not visit them.
class Solver::Simulation : private b2ContactListener {
 public:
  Simulation() {
    world.SetAllowSleeping(false);
    world.SetWarmStarting(false);  // Velocities are dictated anew at every step.
    world.SetContactListener(this);
    const b2BodyDef definition;
    ground = world.CreateBody(&definition);
  }

  void SetObstacles(std::span<const Footprint> footprints) {
    // The list never shrinks, so places beyond the end of a shorter new list are compared with an
    // empty footprint and lose their fixtures.
    obstacles.resize(std::max(obstacles.size(), footprints.size()));
    for (size_t i = 0; i < obstacles.size(); ++i) {
      Solid& obstacle = obstacles[i];
      const Footprint footprint = i < footprints.size() ? footprints[i] : Footprint();
      if (std::exchange(obstacle.footprint, footprint) == footprint) continue;
      if (obstacle.fixture) ground->DestroyFixture(obstacle.fixture);
      obstacle.fixture = footprint.IsEmpty() ? nullptr : Attach(*ground, footprint, i);
    }
  }

  void Step(std::span<Disc> moved, float seconds) {
    // Surplus bodies have to be destroyed one by one, since dropping the entry alone would leave
    // the body in the world.
    for (; discs.size() > moved.size(); discs.pop_back()) world.DestroyBody(discs.back().fixture->GetBody());
    discs.resize(moved.size());
    for (size_t i = 0; i < moved.size(); ++i) Load(i, moved[i]);
    world.Step(seconds, kVelocityIterations, kPositionIterations);
    for (size_t i = 0; i < moved.size(); ++i) {
      const b2Body& body = *discs[i].fixture->GetBody();
      moved[i].footprint.center = FromLibrary(body.GetPosition());
      moved[i].velocity = FromLibrary(body.GetLinearVelocity());
    }
  }

 private:
  struct Solid {
    Footprint footprint;
    b2Fixture* fixture = nullptr;
  };

  static b2Fixture* Attach(b2Body& body, const Footprint& footprint, size_t index) {
    b2CircleShape circle;
    circle.m_p = ToLibrary(footprint.center);
    circle.m_radius = footprint.halfSize.x;
    b2PolygonShape box;
    // The angle is that of the footprint's own x axis: a `right` of (0, 1) gives a quarter turn.
    box.SetAsBox(footprint.halfSize.x, footprint.halfSize.y, circle.m_p,
                 std::atan2(footprint.right.y, footprint.right.x));
    b2FixtureDef definition;
    definition.shape = footprint.isRound ? static_cast<b2Shape*>(&circle) : &box;
    // Without friction, contact takes away only the speed into the surface, and the rest carries
    // on along it.
    definition.friction = 0;
    definition.density = 1;
    definition.userData.pointer = index;
    // Box2D clones the shape, so both shapes may be locals.
    return body.CreateFixture(&definition);
  }

  void Load(size_t index, const Disc& disc) {
    Solid& solid = discs[index];
    // A box with half sizes 2 and 1 becomes a circle of radius 1.
    const float radius = std::max(std::min(disc.footprint.halfSize.x, disc.footprint.halfSize.y), kLeastRadius);
    // Another radius means a new body; otherwise the old one is kept, along with its contacts.
    if (!solid.fixture || solid.fixture->GetShape()->m_radius != radius) {
      if (solid.fixture) world.DestroyBody(solid.fixture->GetBody());
      b2BodyDef definition;
      definition.type = b2_dynamicBody;
      definition.fixedRotation = true;
      solid.fixture = Attach(*world.CreateBody(&definition), Footprint::Circle({0, 0}, radius), index);
    }
    solid.footprint = disc.footprint;
    b2Body& body = *solid.fixture->GetBody();
    const b2Vec2 position = ToLibrary(disc.footprint.center);
    // A disc that is still where the last step left it needs no update of the broad phase.
    if (body.GetPosition() != position) body.SetTransform(position, 0);
    body.SetLinearVelocity(ToLibrary(disc.velocity));
  }

  const Footprint& FootprintOf(b2Fixture& fixture) const {
    // Obstacles and discs are numbered separately, so the body tells which list the index belongs
    // to.
    return (fixture.GetBody() == ground ? obstacles : discs)[fixture.GetUserData().pointer].footprint;
  }

  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    // Box2D enables a contact again at every update, so this has to be decided each time.
    contact->SetEnabled(FootprintOf(*contact->GetFixtureA()).SharesHeightWith(FootprintOf(*contact->GetFixtureB())));
  }

  b2World world{{0, 0}};
  b2Body* ground = nullptr;
  std::vector<Solid> obstacles, discs;
};

Solver::Solver() : simulation(std::make_unique<Simulation>()) {}
// Defined here because unique_ptr needs the complete Simulation to delete it.
Solver::~Solver() = default;

void Solver::SetObstacles(std::span<const Footprint> obstacles) { simulation->SetObstacles(obstacles); }
void Solver::Step(std::span<Disc> discs, float seconds) { simulation->Step(discs, seconds); }

}  // namespace engine
