/*
 * Checks when the attribution kit tells its listener where an install came from, and what it says.
 * Start only begins the wait; the answer arrives while the world runs frames, after
 * kAnswerSeconds. The test steps to just before and just after that moment, then changes the
 * source and starts again. Install is also read directly, without a wait.
 */
#include "platform/handset/attribution.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"

namespace platform {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Optional;
using testing::SizeIs;

/// Whoever started the kit, and what it was told.
struct Listener : engine::Tracked {
  engine::Callback<const AttributionData&> Told() {
    return {this, [this](const AttributionData& attribution) { heard.push_back(attribution); }};
  }

  std::vector<AttributionData> heard;
};

void RunSeconds(engine::World& world, double seconds) {
  // Rounds to the nearest whole frame, so a product that falls a hair below a whole number does
  // not lose one. At 60 frames a second, 0.2 seconds is 12 frames.
  for (int frame = 0; frame < std::lround(seconds * engine::kFramesPerSecond); ++frame) world.RunFrame();
}

TEST(Attribution, TellsOnceItsServerHasAnsweredAndAgainAtTheNextStart) {
  engine::World world;
  Attribution attribution("0123456789abcdef");
  Listener game;
  attribution.Start(game.Told());
  attribution.Start(game.Told());  // Asked twice while its server is still asked: one answer.
  RunSeconds(world, Attribution::kAnswerSeconds - 0.1);
  EXPECT_THAT(game.heard, IsEmpty()) << "its server has not answered yet";
  RunSeconds(world, 0.2);
  ASSERT_THAT(game.heard, SizeIs(1));
  // A copy, because heard grows at the next start and a reference into the vector could then
  // dangle.
  const AttributionData organic = game.heard[0];
  EXPECT_EQ(organic.network, "Organic");
  EXPECT_EQ(organic.trackerName, "Organic");
  EXPECT_THAT(organic.trackerToken, Optional(MatchesRegex("[0-9a-f]{6}")));
  EXPECT_THAT(organic.advertisingId, Optional(MatchesRegex("[0-9a-f]{32}")));
  for (const auto* missing : {&organic.campaign, &organic.adGroup, &organic.creative, &organic.clickLabel}) {
    EXPECT_EQ(*missing, std::nullopt);
  }
  RunSeconds(world, 10);
  EXPECT_THAT(game.heard, SizeIs(1));

  // The next start of the app, after an advertisement brought the player back: the kit tells the change.
  attribution.source = InstallSource{.network = "Meta", .campaign = "spring_2027"};
  attribution.Start(game.Told());
  RunSeconds(world, Attribution::kAnswerSeconds + 0.1);
  ASSERT_THAT(game.heard, SizeIs(2));
  const AttributionData& campaign = game.heard[1];
  EXPECT_EQ(campaign.network, "Meta");
  EXPECT_EQ(campaign.campaign, "spring_2027");
  // The tracker's name joins network and campaign with "::"; with no campaign, as below, it is the
  // network alone.
  EXPECT_EQ(campaign.trackerName, "Meta::spring_2027");
  EXPECT_NE(campaign.trackerToken, organic.trackerToken) << "each tracker has its own";
  EXPECT_EQ(campaign.advertisingId, organic.advertisingId) << "the device's, whatever brought it";

  attribution.source = InstallSource{.network = "Meta"};
  EXPECT_EQ(attribution.Install().trackerName, "Meta");
  EXPECT_EQ(attribution.Install().campaign, std::nullopt);
  // The advertising id follows from the text given to the constructor: the same object keeps it
  // across sources, and another text gives another id.
  EXPECT_NE(Attribution("another device").Install().advertisingId, organic.advertisingId);
}

}  // namespace
}  // namespace platform
