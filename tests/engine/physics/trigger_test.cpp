/*
 * Places trigger zones and walking bodies and checks which enter and exit events come, and in what
 * order. AddZone hooks handlers that write a line such as "Player enters Zone" into `heard`.
 * Listen runs two frames, then returns the lines and empties the list, so a test moves things,
 * listens, and sees just what is new. Changes made between two calls of Listen are judged
 * together.
 */
#include "engine/physics/trigger.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/physics/body.h"
#include "tests/support/expected_errors.h"
#include "tests/support/placing.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Triggers : public testing::Test, public Tracked {
 protected:
  Trigger& AddZone(const std::string& name, Vec3 position, Vec3 size = {2, 2, 2}) {
    Trigger& zone = test::Place<Trigger>(name, position, size);
    // Added before any handler of a test, so the line is recorded even if a later handler on the
    // same event throws.
    zone.OnEnter.Add(this, [this, name](const Visitor& visitor) { heard.push_back(visitor.tag + " enters " + name); });
    zone.OnExit.Add(this, [this, name](const Visitor& visitor) { heard.push_back(visitor.tag + " leaves " + name); });
    return zone;
  }

  Object& AddWalker(const std::string& tag, Vec3 position) {
    Body& body = test::Place<Body>("Walker", position);
    body.radius = 0.25f;
    body.Self().tag = tag;
    return body.Self();
  }

  /// What is heard in two frames, which hold at least one step.
  std::vector<std::string> Listen() {
    test::RunFrames(2);
    return std::exchange(heard, {});
  }

  // Declared before the world, so it is destroyed after it and handlers that run during the
  // world's teardown still have a list to write to.
  std::vector<std::string> heard;
  World world;
};

TEST_F(Triggers, NoticeWhatTouchesTheirTurnedAndScaledShape) {
  Trigger& zone = AddZone("Zone", {-10, 0, 5}, {2, 2, 0.5f});
  zone.Self().SetLocalEuler({0, 45, 0});  // Its long side now runs along +x -z.
  zone.Self().SetLocalScale({2, 1, 1});
  // The zone is 4 long and 0.5 thick, and the walker's radius adds 0.25. Along the length the
  // limit is 2.25: 1.5 on both axes is 2.12 away, 1.7 is 2.40. Across it the limit is 0.5: 0.3
  // gives 0.42, 0.4 gives 0.57. Huge and not-a-number positions must count as outside.
  const struct {
    Vec3 offset;
    bool isInside;
  } cases[] = {
      {{1.5f, 0, -1.5f}, true}, {{1.7f, 0, -1.7f}, false}, {{0.3f, 0, 0.3f}, true},
      {{0.4f, 0, 0.4f}, false}, {{0, 1.9f, 0}, true},      {{0, 2.1f, 0}, false},
      {{128, 0, 128}, false},   {{1e30f, 0, 0}, false},    {{std::numeric_limits<float>::quiet_NaN(), 0, 0}, false},
  };
  for (const auto& [offset, isInside] : cases) {
    Object& walker = AddWalker("Player", zone.Self().Position() + offset);
    EXPECT_EQ(Listen().size(), isInside ? 1 : 0) << offset.x << ", " << offset.y << ", " << offset.z;
    walker.Destroy();
    // Takes the exit out of the list, or it would be counted in the next case.
    Listen();
  }
}

TEST_F(Triggers, SendExitsBeforeEntriesAndNothingWhileNothingChanges) {
  // Zones 2 wide stand 3 apart, so a walker at a zone's centre touches no other.
  for (int i = 0; i < 70; ++i) AddZone(std::to_string(i), {3.0f * i, 0, 0});
  Object& first = AddWalker("Worker", {0, 0, 9});
  Object& second = AddWalker("Player", {3 * 69, 0, 0});
  EXPECT_THAT(Listen(), ElementsAre("Player enters 69"));
  EXPECT_THAT(Listen(), IsEmpty());

  first.SetPosition({3 * 69, 0, 0});
  second.SetPosition({0, 0, 0});
  // The entries follow the walkers, oldest first, and not the zones: 69 comes before 0.
  EXPECT_THAT(Listen(), ElementsAre("Player leaves 69", "Worker enters 69", "Player enters 0"));
}

TEST_F(Triggers, SwitchedOffSendNothingAndSwitchedOnSendEnter) {
  Object& zone = AddZone("Zone", kZero).Self();
  Object& walker = AddWalker("Player", kZero);
  Listen();

  zone.SetActive(false);
  // Off and on within one step still brings a fresh enter, but no exit.
  zone.SetActive(true);
  EXPECT_THAT(Listen(), ElementsAre("Player enters Zone"));

  zone.SetActive(false);
  EXPECT_THAT(Listen(), IsEmpty());
  // The walker leaves while the zone is off, so switching on brings neither an enter nor a late
  // exit.
  walker.SetPosition({9, 0, 0});
  zone.SetActive(true);
  EXPECT_THAT(Listen(), IsEmpty());
}

TEST_F(Triggers, HearExitOfABodyThatIsSwitchedOffOrDestroyed) {
  Trigger& zone = AddZone("Zone", kZero);
  Object& walker = AddWalker("Customer", kZero);
  Listen();

  walker.SetActive(false);
  walker.SetActive(true);
  EXPECT_THAT(Listen(), ElementsAre("Customer leaves Zone", "Customer enters Zone"));

  // The object is gone by the time the exit is told, so a handler must test the pointer. The tag
  // is still there for the message.
  zone.OnExit.Add(this, [](const Visitor& visitor) { EXPECT_FALSE(visitor.object); });
  walker.Destroy();
  test::RunFrames(1);
  EXPECT_THAT(Listen(), ElementsAre("Customer leaves Zone"));
}

TEST_F(Triggers, MoveWithTheBodyThatCarriesThemAndDoNotNoticeIt) {
  Object& thief = AddWalker("Robber", kZero);
  AddZone("Reach", kZero).Self().SetParent(thief);
  AddWalker("Player", {5, 0, 0});
  EXPECT_THAT(Listen(), IsEmpty());
  // The zone now spans x 3 to 5 and touches the player at 5.
  thief.SetPosition({4, 0, 0});
  EXPECT_THAT(Listen(), ElementsAre("Player enters Reach"));
  thief.SetPosition({8, 0, 0});
  EXPECT_THAT(Listen(), ElementsAre("Player leaves Reach"));

  thief.SetPosition({4, 0, 0});
  Listen();
  // Clearing the scene while the player is inside must not send an exit.
  world.ClearScene();
  EXPECT_THAT(Listen(), IsEmpty());
}

TEST_F(Triggers, OutliveHandlersThatChangeTheSceneOrThrow) {
  Trigger& first = AddZone("First", kZero);
  Trigger& second = AddZone("Second", kZero);
  AddZone("Third", kZero);
  // Does all the harm a handler can while entries are being sent: it switches off a zone still
  // waiting its turn, adds twenty more, switches off the visitor and throws. Second must stay
  // silent, Third must still hear the enter, and both zones that heard it must hear the exit.
  first.OnEnter.Add(this, [&](const Visitor& visitor) {
    second.SetEnabled(false);
    for (int i = 0; i < 20; ++i) AddZone("Far", {50, 0, 0});
    visitor.object->SetActive(false);
    throw InvalidOperation("a faulty handler");
  });
  AddWalker("Player", kZero);

  const test::ExpectedErrors errors;
  test::RunFrames(2);
  EXPECT_THAT(Listen(),
              ElementsAre("Player enters First", "Player enters Third", "Player leaves First", "Player leaves Third"));
}

}  // namespace
}  // namespace engine
