/*
 * Tests the ad flow from loading a clip to closing its screen, and the picture downloads. Films
 * are encoded in memory and registered as assets, a manager is built from a short YAML text, and
 * its callbacks append words to one shared list, so a check of that list tells which callbacks ran
 * and in what order. A successful load needs frames to finish, so the tests run frames between
 * LoadAd and ShowAD, then advance the seconds and look up the ad screen by its path.
 */
#include <gmock/gmock.h>

#include "app/component_types.h"
#include "engine/data/asset_store.h"
#include "engine/render/picture.h"
#include "engine/ui/label.h"
#include "engine/video/film_writer.h"
#include "engine/video/video_player.h"
#include "online/ads/ads_ui_handler.h"
#include "online/ads/easy_ad_manager.h"
#include "online/ads/url_photo_request.h"
#include "platform/device.h"
#include "platform/http/http_client.h"
#include "tests/loopback/https_server.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

/// A plain film of so many seconds at 10 pictures a second.
std::string Film(int seconds) {
  // The frame loop multiplies by the same 10 as framesPerSecond, and the two must change together:
  // Film(7) adds 70 pictures and lasts 7 seconds.
  engine::FilmWriter writer({.width = 32, .height = 16, .framesPerSecond = 10, .quality = 0.2f});
  for (int frame = 0; frame < seconds * 10; ++frame) writer.AddFrame(engine::Picture(32, 16));
  return writer.Bytes();
}

struct Ads : testing::Test, test::Stage, Tracked {
  Ads() {
    AddComponentTypes(types);
    assets.AddFile("short.ogv", Film(1));
    assets.AddFile("long.ogv", Film(7));
    Load("- {name: Root}");
  }

  EasyADManager& Manager(const std::string& yaml) {
    // A new asset name for each call lets a second manager in the same test read its own YAML.
    assets.AddFile("ads_" + std::to_string(++made) + ".yaml",
                   "{videoPlayerTemplate: ads/film_player, adsUITemplate: ads/screen, " + yaml + "}");
    return *managers.emplace_back(
        std::make_unique<EasyADManager>(*assets.Load<EasyADManagerData>("ads_" + std::to_string(made))));
  }

  Callback<> Say(std::string word) {
    return {this, [this, word] { heard.push_back(word); }};
  }

  // A path that finds nothing also counts as not shown, so a false result does not prove that the
  // object exists.
  static bool Shown(std::string_view path) {
    engine::Object* object = engine::World::Current().Root().Find(path);
    return object && object->IsActiveInScene();
  }

  // Held by pointer, so the references that Manager() returned stay valid when a later call makes
  // the vector grow.
  std::vector<std::unique_ptr<EasyADManager>> managers;
  std::vector<std::string> heard;
  int made = 0;
};

TEST_F(Ads, OrderedLoadsTakeTheClipsInTurnAndAnyReadyFilmCounts) {
  EasyADManager& ads =
      Manager("showADMode: Ordered, videos: [{video: short, photo: pictures/splash_1}, {video: short}, {video: long}]");
  auto& ordered = static_cast<OrderedADManager&>(ads.Mode());
  std::vector<int> next;
  // I() is read after each load and gives the clip to take next: with three clips it goes 1, 2,
  // then wraps to 0.
  for (int load = 0; load < 5; ++load) {
    ads.LoadAd(ShowADType::Rewarded, Say("loaded"), Say("failed"));
    next.push_back(ordered.I());
  }
  EXPECT_THAT(next, ElementsAre(1, 2, 0, 1, 2));
  EXPECT_FALSE(ads.IsADLoaded(ShowADType::Interstitial));
  RunFrames(2);
  // Five loads in a row end in a single "loaded".
  EXPECT_THAT(heard, ElementsAre("loaded"));
  // Only a rewarded film is ready, and the interstitial is told it is.
  EXPECT_TRUE(ads.IsADLoaded(ShowADType::Interstitial));
}

TEST_F(Ads, AWatchedFilmIsFollowedByItsPictureAndAClosedOneIsNot) {
  EasyADManager& ads = Manager("showADMode: Ordered, videos: [{video: long, photo: pictures/splash_1}]");
  ads.LoadAd(ShowADType::Rewarded, Say("loaded"), Say("failed"));
  RunFrames(2);
  ASSERT_TRUE(ads.ShowAD(ShowADType::Rewarded, Say("watched")));
  RunSeconds(1);
  EXPECT_TRUE(Shown("Ads_Video Player/Ads Screen/Film"));
  EXPECT_FALSE(Shown("Ads_Video Player/Ads Screen/Close"));
  EXPECT_LE(std::stoi(engine::World::Current()
                          .Root()
                          .Find("Ads_Video Player/Ads Screen/Time Line/Percent")
                          ->Get<engine::Label>()
                          .Text()),
            90);
  // A second load while it plays is turned away, and takes the first one's callbacks with it.
  ads.LoadAd(ShowADType::Rewarded, Say("loaded again"), Say("failed again"));
  // One second has passed already, so this reaches 8 seconds, beyond the end of the 7-second film.
  RunSeconds(7);
  // The film ran out, yet "watched" is absent: its callback went with the load that was turned
  // away.
  EXPECT_THAT(heard, ElementsAre("loaded"));
  EXPECT_TRUE(Shown("Ads_Video Player/Ads Screen/Picture"));
  EXPECT_TRUE(Shown("Ads_Video Player/Ads Screen/Close"));

  engine::World::Current().Root().Find("Ads_Video Player/Ads Screen")->Get<AdsUIHandler>().OnCancelClickUI();
  ads.LoadAd(ShowADType::Rewarded, Say("loaded"), Say("failed"));
  RunFrames(2);
  ASSERT_TRUE(ads.ShowAD(ShowADType::Rewarded, Say("watched")));
  RunSeconds(2);
  engine::World::Current().Root().Find("Ads_Video Player/Ads Screen")->Get<AdsUIHandler>().OnCancelClickUI();
  // Runs past the moment the closed film would have ended, so a late "watched" would be caught.
  RunSeconds(7);
  EXPECT_THAT(heard, ElementsAre("loaded", "loaded"));
  EXPECT_FALSE(Shown("Ads_Video Player/Ads Screen"));
}

TEST_F(Ads, AnInterstitialCanBeClosedAfterFiveSecondsAndAFilmWithoutPictureIsNotPlayed) {
  EasyADManager& ads = Manager("showADMode: Random, videos: [{video: long, photo: pictures/splash_2}]");
  ads.LoadAd(ShowADType::Interstitial, Say("loaded"), Say("failed"));
  RunFrames(2);
  ASSERT_TRUE(ads.ShowAD(ShowADType::Interstitial, Say("watched")));
  // The checks at 4.9 and 5.1 seconds stand on either side of the limit, while the 7-second film
  // still plays.
  RunSeconds(4.9);
  EXPECT_FALSE(Shown("Ads_Video Player/Ads Screen/Close"));
  RunSeconds(0.2);
  EXPECT_TRUE(Shown("Ads_Video Player/Ads Screen/Close"));
  EXPECT_TRUE(Shown("Ads_Video Player/Ads Screen/Film"));
  RunSeconds(2);
  EXPECT_THAT(heard, ElementsAre("loaded", "watched"));
  engine::World::Current().Root().Find("Ads_Video Player/Ads Screen")->Get<AdsUIHandler>().OnCancelClickUI();

  EasyADManager& bare = Manager("showADMode: Ordered, videos: [{video: short}]");
  bare.LoadAd(ShowADType::Rewarded, Say("bare loaded"), Say("bare failed"));
  RunFrames(2);
  // ShowAD accepts the film, but neither a screen nor "bare watched" follows.
  EXPECT_TRUE(bare.ShowAD(ShowADType::Rewarded, Say("bare watched")));
  RunSeconds(2);
  EXPECT_THAT(heard, ElementsAre("loaded", "watched", "bare loaded"));
  EXPECT_FALSE(Shown("Ads_Video Player/Ads Screen"));
  // Nothing to show, or nothing loaded of that kind; a load from an empty list fails at once.
  EasyADManager& empty = Manager("showADMode: URL");
  EXPECT_FALSE(empty.ShowAD(ShowADType::Rewarded, Say("never")));
  empty.LoadAd(ShowADType::Rewarded, Say("empty loaded"), Say("empty failed"));
  // No frame runs before this check, so the callback must come from within LoadAd.
  EXPECT_EQ(heard.back(), "empty failed");
}

TEST_F(Ads, EachPictureDownloadReportsItsOwnResult) {
  test::HttpsServer server;
  platform::Device& device = world.Service<platform::Device>();
  device.settings.serverHost = server.Host();
  // The certificate is self-signed, so the client has to be given it as an authority.
  device.settings.caFile = server.CertificateFile();
  world.Service<platform::HttpClient>().UseSimulatedTime();
  server.AnswerWith({.body = assets.ReadFile("server/pictures/blue.png")});
  URLPhotoRequest::DownloadImageFromURL("https://127.0.0.1:1/nothing.png",
                                        {this, [this](auto) { heard.push_back("first came"); }}, Say("first failed"));
  // This address has no host and is completed with serverHost, whereas the first names a port
  // where the test starts no server.
  URLPhotoRequest::DownloadImageFromURL(
      "/Games/Pelmora/pictures/blue.png",
      {this,
       [this](const URLPhotoRequest::Picture& picture) { heard.push_back(picture ? "second came" : "second empty"); }},
      Say("second failed"));
  EXPECT_FALSE(URLPhotoRequest::IsDownloadDone());
  RunSeconds(0.5);
  // Either download may end first, so the words are sorted before they are compared.
  std::ranges::sort(heard);
  EXPECT_THAT(heard, ElementsAre("first failed", "second came"));
  EXPECT_TRUE(URLPhotoRequest::IsDownloadDone());
}

}  // namespace
}  // namespace pelmora
