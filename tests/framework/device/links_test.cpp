/*
 * Follows the player's ways out of the game, namely store reviews, invitations and a banner
 * fetched over HTTPS, up to the intent, share or request that results. The rating tests build a
 * small dialog and submit stars, and the sharing tests tap buttons while the world is paused and
 * resumed. The banner test runs a loopback server whose answer is changed between loads. Taking
 * recorded intents, shares or requests empties the record, so each check sees just what came since
 * the last one.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/device/invitation_sharing.h"
#include "framework/device/keslin_android_helper.h"
#include "framework/device/rating_dialog.h"
#include "framework/saves/save_manager.h"
#include "platform/http/http_client.h"
#include "tests/framework/framework_stage.h"
#include "tests/loopback/https_server.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

struct Links : test::FrameworkStage {
  Links() { world.Service<platform::HttpClient>().UseSimulatedTime(); }

  void LoadRating() {
    // The repeated names count from 0, so the five stars are Star 0 to Star 4. They start in mist,
    // the same colour the dialog uses for an unlit star.
    Load(R"(
      - use: singletons
      - name: Rating
        RatingDialog: {dialog: Panel, submitButton: Panel/Submit, disableAlpha: mist, enableAlpha: gold,
                       stars: [{repeat: 5, each: Panel/Star <i>}]}
        children:
          - name: Panel
            active: false
            children:
              - {repeat: 5, name: Star <i>, Image: {color: mist}}
              - {name: Submit})");
    RunFrames(1);
  }

  RatingDialog& Rating() { return Find<RatingDialog>("/Rating"); }

  Color StarColor(int i) { return Find<engine::Image>("/Rating/Panel/Star " + std::to_string(i)).color; }
};

TEST_F(Links, ARatingOfFourIsKeptAndOpensNoPage) {
  LoadRating();
  Rating().OnCloseDialog.Add(this, [this] { heard.push_back("closed"); });
  Rating().OpenDialog();
  EXPECT_FALSE(Find("/Rating/Panel/Submit").IsActive());
  Rating().SetRatingAndStar(4);
  // Gives the dialog time to light the stars and show the submit button before they are checked.
  RunSeconds(0.2);
  EXPECT_TRUE(Find("/Rating/Panel/Submit").IsActive());
  EXPECT_EQ(StarColor(3), StarColor(0));
  // A rating of 4 lights stars 0 to 3, so star 4, the fifth, keeps a different colour.
  EXPECT_NE(StarColor(4), StarColor(0));
  Rating().SubmitButton();
  // PlayerRating is a flag that a rating was given, not the number of stars.
  EXPECT_TRUE(SaveManager::Load(SaveManager::PlayerRating, false));
  EXPECT_FALSE(Find("/Rating/Panel").IsActive());
  EXPECT_THAT(heard, ElementsAre("closed"));
  EXPECT_THAT(device.handset.intents.Take(), IsEmpty());

  // Opened again, it starts with no star lit and no way to submit.
  Rating().OpenDialog();
  RunSeconds(0.2);
  EXPECT_EQ(StarColor(0), StarColor(4));
  EXPECT_FALSE(Find("/Rating/Panel/Submit").IsActive());
}

TEST_F(Links, FiveStarsGoOnToTheReviewOfTheBuildsStore) {
  const struct {
    platform::GameMarket market;
    const char* action;
    const char* data;
  } cases[] = {
      {platform::GameMarket::Myket, "android.intent.action.VIEW",
       "myket://comment/#Intent;scheme=comment;package=com.keslin.pelmora;refId=app;end"},
      {platform::GameMarket::Bazaar, "android.intent.action.EDIT", "bazaar://details?id=com.keslin.pelmora"},
      {platform::GameMarket::GooglePlay, "InAppReview", ""},
  };
  device.settings.packageId = "com.keslin.pelmora";
  LoadRating();
  for (const auto& [market, action, data] : cases) {
    SCOPED_TRACE(data);
    // The store changes between passes without loading the scene again, so it has to be looked up
    // when the rating is submitted.
    device.settings.market = market;
    Rating().OpenDialog();
    Rating().SetRatingAndStar(5);
    Rating().SubmitButton();
    // Exactly one intent is allowed for each store; the in-app review is recorded as an action
    // with empty data.
    EXPECT_THAT(device.handset.intents.Take(),
                ElementsAre(AllOf(Field(&platform::Intent::action, action), Field(&platform::Intent::data, data))));
  }
  // A store that will not show its own sheet sends the player to the game's page.
  device.handset.offersInAppReview = false;
  // The market is still GooglePlay from the last row of the table, and this check depends on that
  // row staying last.
  KeslinAndroidHelper::instance->OpenMarketReviewPage();
  EXPECT_THAT(device.handset.intents.Take(),
              ElementsAre(Field(&platform::Intent::data, "market://details?id=com.keslin.pelmora")));
}

TEST_F(Links, TheInvitationCarriesTheCodeOrAnEmptyLine) {
  Load("- use: singletons");
  device.settings.gamePageAddress = "https://pelmora.example/";
  // Without a referral code its line stays in the text as a blank one. The text is put together at
  // each call, so the code saved below appears without loading the scene again.
  EXPECT_EQ(NativeAndroidTextSharing::Text(),
            "بازی Pelmora رو نصب کن تا با هم پول پارو کنیم!\n"
            "با زدن کد معرفی من میتونی جایزه بیشتری هم بگیری.\n"
            "\n"
            "همین حالا دانلودش کن.\n"
            "https://pelmora.example/");
  SaveManager::Save(SaveManager::ReferralCode, std::string("K7Q2M9"));
  // ShareHandle puts an empty line and a headline before the same invitation.
  EXPECT_EQ(ShareHandle::Text(),
            "\nپول پارو کن!!!\n"
            "بازی Pelmora رو نصب کن تا با هم پول پارو کنیم!\n"
            "با زدن کد معرفی من میتونی جایزه بیشتری هم بگیری.\n"
            "K7Q2M9\n"
            "همین حالا دانلودش کن.\n"
            "https://pelmora.example/");
}

TEST_F(Links, ASecondTapWhileTheShareSheetIsUpDoesNothing) {
  Load(R"(
    - use: singletons
    - {name: Invite, NativeAndroidTextSharing: {}}
    - {name: Share, ShareHandle: {}})");
  RunFrames(1);
  for (const char* path : {"/Invite", "/Share"}) {
    SCOPED_TRACE(path);
    auto& button = Find<InvitationSharing>(path);
    button.OnClickShareText();
    world.SetPaused(true);  // The sheet has the focus.
    RunFrames(3);
    // This tap comes while the first share is still in progress and must not add another. Only the
    // return from the pause, plus a frame, ends the processing.
    button.OnClickShareText();
    EXPECT_TRUE(button.IsProcessing());
    world.SetPaused(false);
    RunFrames(1);
    EXPECT_FALSE(button.IsProcessing());
    button.OnClickShareText();
    RunFrames(1);
  }
  const auto shares = device.handset.shares.Take();
  // For each of the two buttons the first and third taps count and the second does not, which
  // makes four. Shares 0 and 1 come from Invite, 2 and 3 from Share.
  ASSERT_THAT(shares, SizeIs(4));
  EXPECT_EQ(shares[0].title, "Share your high score");
  EXPECT_EQ(shares[0].subject, "پول پارو کن!!!");
  EXPECT_EQ(shares[2].title, "Select App To Share With");
}

TEST_F(Links, ABannerShowsThePictureFromTheGameServerOrStaysHidden) {
  test::HttpsServer server;
  // The host, certificate and address have to be set before the banner loads, since it asks for
  // its picture on its own.
  device.settings.serverHost = server.Host();
  device.settings.caFile = server.CertificateFile();
  device.settings.bannerAddress = "/pictures/banner.png";
  server.AnswerWith({.body = assets.ReadFile("server/pictures/banner.png")});
  const auto loadBanner = [this] {
    Load(R"(
      - name: Banner
        BannerSystem: {banner: Shown, textureImage: Shown}
        children: [{name: Shown, Image: {}}])");
  };
  loadBanner();
  RunFrames(2);
  // The banner must not appear before its picture has arrived, or the player would see an empty
  // frame.
  EXPECT_FALSE(Find("/Banner/Shown").IsActive());
  RunSeconds(0.2);
  EXPECT_TRUE(Find("/Banner/Shown").IsActive());
  EXPECT_EQ(Find<engine::Image>("/Banner/Shown").ShownSprite()->Size(), Vec2(600, 200));
  EXPECT_THAT(server.Take(), ElementsAre(Field(&test::HttpsServer::Request::path, "/pictures/banner.png")));

  // Created after the successful load, so it collects the messages of the two failures that
  // follow.
  const test::ExpectedErrors log;
  server.AnswerWith({.body = "<html>no picture here</html>"});
  loadBanner();
  RunSeconds(0.5);
  server.AnswerWith({.body = "", .status = 404});
  // Switching the banner off and on makes it ask again, so the 404 is met without a new scene.
  Find("/Banner").SetActive(false);
  Find("/Banner").SetActive(true);
  RunSeconds(0.5);
  EXPECT_FALSE(Find("/Banner/Shown").IsActive());
  EXPECT_THAT(log.wholeLog, testing::HasSubstr("Error: it is neither a PNG nor a JPEG"));
  EXPECT_THAT(log.wholeLog, testing::HasSubstr("Error: the server answered 404"));
  // A missing banner is written to the log but must not count as an error.
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace pelmora
