/*
 * Drives the leaderboards, the friends list and the lottery's winners in a running scene against a
 * scripted server. A test sets the answer, opens a board or a tab, lets the request end, and reads
 * labels and visibility by scene path. The three share one concern: a view shows its content only
 * once a valid answer is in, and a request that is cancelled, refused or broken must leave the
 * dialogs usable. Several tests also count requests, and each count empties the server's record,
 * so it covers only what came after the one before.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/toasts/toast_manager.h"
#include "online/lottery/ranking_lottery_dialog.h"
#include "online/lottery/winners_page_controller.h"
#include "online/profile/profile_manager.h"
#include "online/ranking/player_friends_list.h"
#include "online/ranking/ranking_dialog.h"
#include "online/ranking/ranking_manager.h"
#include "online/server/server_manager.h"
#include "tests/online/online_stage.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kBoard = "/Ranking/Dialog/Panel/Boards";

/// A board of `players` players, the first with the most coins; player 2 wears an avatar that the game lacks.
std::string Board(int players, bool season = false) {
  std::string items;
  for (int i = 0; i < players; ++i) {
    // Place i + 1 gets (players - i) * 1000 coins: in a board of ten, the first has 10,000 and the
    // last 1,000. The leading {} is the comma between items, left out before the first. Avatars go
    // round 0 to 7, save for the 99 of the second player.
    items += fmt::format(R"({}{{"nickName": "P{}", "starCoins": {}, "avatarId": {}, "id": {}}})", i ? "," : "", i + 1,
                         (players - i) * 1000, i == 1 ? 99 : i % 8, i + 1);
  }
  // The doubled braces are literal ones for fmt. Only a season's board carries remainingTime,
  // which is in seconds.
  return fmt::format(R"({{"BannerImage": "", "BannerLink": "", "Items": [{}]{}}})", items,
                     season ? R"(, "remainingTime": 90061)" : "");
}

/// The region-bound edition's game scene, with the leaderboards, the friends list and the lottery.
struct Boards : test::OnlineStage {
  Boards() {
    ServerManager::LocalIp->iran = true;
    Play();
    ranking = Locate<RankingManager>();
  }

  void Answer(std::string body) { server.AnswerWith({.body = std::move(body)}); }
  bool Shows(std::string_view path) { return Find(path).IsActiveInScene(); }
  std::string Text(std::string_view path) { return Find<engine::Label>(path).Text(); }
  std::vector<std::string> Paths() {
    // Take empties the server's record, so a second call returns only what has arrived since the
    // first.
    std::vector<std::string> paths;
    for (const auto& request : server.Take()) paths.push_back(request.path);
    return paths;
  }

  /// The reads of the lottery's winners since the last call.
  int WinnersReads() {
    // Goes through Paths, so it also discards the requests that it does not count. Paths and
    // WinnersReads cannot both look at the same requests.
    return static_cast<int>(
        std::ranges::count_if(Paths(), [](const std::string& path) { return path.ends_with("Lottery_Winners.txt"); }));
  }

  /// The rows under a board's podium, as "place name coins".
  std::vector<std::string> Rows(std::string_view board) {
    std::vector<std::string> rows;
    // The first three players stand on the podium and not in this list: a board of ten gives seven
    // rows, from place 4 on.
    for (Object* row : Find(fmt::format("{}/{}/Shown/Rows/Content", kBoard, board)).Children()) {
      rows.push_back(fmt::format("{} {} {}", row->Find("Rank")->Get<engine::Label>().Text(),
                                 row->Find("Name")->Get<engine::Label>().Text(),
                                 row->Find("Coins/Label")->Get<engine::Label>().Text()));
    }
    return rows;
  }

  Ref<RankingManager> ranking;
};

TEST_F(Boards, APodiumOfThreeAndARowForEachFurtherPlayer) {
  Answer(Board(10));
  // Tab 0 is the main board and tab 1 the season's.
  ranking->OnClickOpenRanking(0);
  EXPECT_FALSE(Shows(fmt::format("{}/Main/Shown", kBoard)));  // Until the answer is in.
  Await();
  ASSERT_TRUE(Shows(fmt::format("{}/Main/Shown", kBoard)));
  EXPECT_FALSE(Shows(fmt::format("{}/Season/Shown", kBoard)));
  for (const auto& [place, name] : {std::pair{"First", "P1"}, std::pair{"Second", "P2"}, std::pair{"Third", "P3"}}) {
    const std::string path = fmt::format("{}/Main/Shown/Podium/{}", kBoard, place);
    EXPECT_EQ(Text(path + "/Step/Name"), name);
  }
  EXPECT_EQ(Text(fmt::format("{}/Main/Shown/Podium/Second/Avatar/Rank/Label", kBoard)), "2");
  EXPECT_EQ(Text(fmt::format("{}/Main/Shown/Podium/First/Step/Coins/Label", kBoard)), "10,000");
  RunFrames(1);
  EXPECT_THAT(Rows("Main"), testing::ElementsAre("4 P4 7,000", "5 P5 6,000", "6 P6 5,000", "7 P7 4,000", "8 P8 3,000",
                                                 "9 P9 2,000", "10 P10 1,000"));
  // An avatar that the game lacks shows as the first.
  const auto picture = [&](std::string_view place) {
    return Find<engine::Image>(fmt::format("{}/Main/Shown/Podium/{}/Avatar/Picture", kBoard, place)).ShownSprite();
  };
  // The second player's 99 falls back to avatar 0, which is the one that the first player wears.
  // The third wears avatar 2, which shows that the pictures do differ.
  EXPECT_EQ(picture("Second"), picture("First"));
  EXPECT_NE(picture("Third"), picture("First"));

  // A board that is shorter than the podium hides the empty places, and the rows are made anew.
  Answer(Board(2, true));
  ranking->OnClickOpenRanking(1);
  Await();
  RunFrames(1);
  EXPECT_FALSE(Shows(fmt::format("{}/Main/Shown", kBoard)));
  EXPECT_TRUE(Shows(fmt::format("{}/Season/Shown/Podium/Second", kBoard)));
  EXPECT_FALSE(Shows(fmt::format("{}/Season/Shown/Podium/Third", kBoard)));
  // Both players fit on the podium, so no row is left, and none of the seven from the other board
  // may show up here.
  EXPECT_THAT(Rows("Season"), IsEmpty());
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second. With days to show, the minutes and
  // seconds are dropped and the hour is padded to two digits.
  EXPECT_EQ(Text(fmt::format("{}/Season/Shown/Time Left/Time", kBoard)), "1d 01h");
  EXPECT_TRUE(Shows("/Ranking/Dialog/Panel/Tabs/Season/On"));
  EXPECT_FALSE(Shows("/Ranking/Dialog/Panel/Tabs/Main/On"));
}

TEST_F(Boards, ATabChosenWhileTheOtherLoadsCancelsItAndAFailureClosesTheBoard) {
  // The main board's answer is held back, so its request is still open when the other tab is
  // chosen.
  server.AnswerWith({.isWithheld = true});
  ranking->OnClickOpenRanking(0);
  Answer(Board(4, true));
  ranking->OnClickOpenRanking(1);
  Await();
  EXPECT_FALSE(Shows(fmt::format("{}/Main/Shown", kBoard)));
  EXPECT_TRUE(Shows(fmt::format("{}/Season/Shown", kBoard)));

  // A body that cannot be read hides the board but keeps the panel, so the player can choose
  // another tab.
  Answer("not a board");
  ranking->OnClickOpenRanking(0);
  Await();
  EXPECT_TRUE(ranking->IsOpen()) << "the panel stays, with its tabs";
  EXPECT_FALSE(Shows(fmt::format("{}/Main/Shown", kBoard)));

  // Without a connection the whole panel closes, and at once: no Await is needed before the check.
  device.handset.isOnline = false;
  ranking->OnClickOpenRanking(0);
  EXPECT_FALSE(ranking->IsOpen());
  device.handset.isOnline = true;
}

TEST_F(Boards, AnEmptyBoardALongOneAndABrokenBannerLeaveAUsablePanel) {
  Answer(Board(0));
  ranking->OnClickOpenRanking(0);
  Await();
  ASSERT_TRUE(Shows(fmt::format("{}/Main/Shown", kBoard)));
  for (const char* place : {"First", "Second", "Third"}) {
    EXPECT_FALSE(Shows(fmt::format("{}/Main/Shown/Podium/{}", kBoard, place)));
  }
  EXPECT_FALSE(Shows(fmt::format("{}/Main/Shown/Banner", kBoard))) << "no picture, and no empty frame for one";
  auto& main = Find<RankingDialog>(fmt::format("{}/Main", kBoard));
  main.OnBannerImageClick();
  EXPECT_THAT(device.handset.intents.Take(), IsEmpty()) << "a banner without a link is inert";

  // The banner's address answers with something that is no picture.
  const std::string board = Board(300);
  // Puts a new head with a banner in front of the board: the part before "Items", with its empty
  // banner fields, is cut off.
  const std::string withBanner = R"({"BannerImage": "/pictures/banner.png", "BannerLink": "https://example.com/",)" +
                                 board.substr(board.find(R"("Items")"));
  Answer(withBanner);
  const test::ExpectedErrors log;
  ranking->OnClickOpenRanking(0);
  // The banner takes two waits. The first brings the board, which then asks for the picture, and
  // the second brings the picture's answer.
  Await();
  EXPECT_TRUE(Shows(fmt::format("{}/Main/Shown/Banner Loading", kBoard)));
  EXPECT_FALSE(Shows(fmt::format("{}/Main/Shown/Banner", kBoard)));
  Await();
  RunFrames(1);
  EXPECT_FALSE(Shows(fmt::format("{}/Main/Shown/Banner Loading", kBoard)));
  EXPECT_FALSE(Shows(fmt::format("{}/Main/Shown/Banner", kBoard)));
  // 300 players less the three on the podium.
  EXPECT_THAT(Rows("Main"), SizeIs(297));
  main.OnBannerImageClick();
  // The link works even though its picture could not be shown.
  EXPECT_THAT(device.handset.intents.Take(), SizeIs(1));
  ranking->CloseRanking();
  EXPECT_FALSE(ranking->IsOpen());
}

TEST_F(Boards, TheLockOnTheButtonGoesOnceTheAccountIsComplete) {
  ASSERT_TRUE(Shows("/Canvas/Main/Hud/Menu/Ranking/Lock"));
  PlayerServerData& account = *ServerManager::PlayerServerData;
  account.authDone = 1;
  // The event is raised by hand, so that the button looks at the changed account without a
  // request. authDone alone does not open the lock; an age is needed too.
  Locate<ServerManager>()->OnPlayerDataLoaded.Raise();
  EXPECT_TRUE(Shows("/Canvas/Main/Hud/Menu/Ranking/Lock")) << "no age yet";
  account.age = 31;
  Locate<ServerManager>()->OnPlayerDataLoaded.Raise();
  EXPECT_FALSE(Shows("/Canvas/Main/Hud/Menu/Ranking/Lock"));

  Answer(Board(3));
  ranking->OnClickOpenRanking(0);
  EXPECT_FALSE(Shows("/Ranking/Dialog/Panel/Not Listed"));
}

TEST_F(Boards, TheFriendsListShowsOnceItIsInAndMarksThoseNotRegistered) {
  Answer(R"({"success": true, "friendsCount": 0, "friendsList": []})");
  ServerManager::PlayerServerData->referralReward = 1500;
  auto& friends = Find<PlayerFriendsList>("/Friends");
  Locate<ProfileManager>()->OnClickFriendsList();
  // The dialog waits for its answer and does not open empty.
  EXPECT_FALSE(friends.IsOpen());
  Await();
  ASSERT_TRUE(friends.IsOpen());
  EXPECT_TRUE(Shows("/Friends/Dialog/Panel/List/Content/None"));
  EXPECT_EQ(Text("/Friends/Dialog/Panel/Summary/Count/Amount"), "0");
  EXPECT_EQ(Text("/Friends/Dialog/Panel/Summary/Reward/Amount"), "1,500");

  Answer(R"({"success": true, "friendsCount": 2, "friendsList": [
    {"id": 7, "nickName": "\u202eMina\u200f {0}", "starCoins": 12000, "avatarId": 3, "isRegistered": true},
    {"id": 8, "nickName": "", "starCoins": 0, "avatarId": 40, "isRegistered": false}]})");
  friends.OpenDialog();
  Await();
  RunFrames(1);
  EXPECT_FALSE(Shows("/Friends/Dialog/Panel/List/Content/None"));
  std::vector<Object*> rows;
  // The content also holds the "None" message, so the rows are picked out by their name.
  for (Object* row : Find("/Friends/Dialog/Panel/List/Content").Children()) {
    if (row->name == "Friend") rows.push_back(row);
  }
  ASSERT_THAT(rows, SizeIs(2));
  EXPECT_EQ(rows[0]->Find("Name")->Get<engine::Label>().Text(), "\u202eMina\u200f {0}");
  EXPECT_EQ(rows[0]->Find("Coins/Label")->Get<engine::Label>().Text(), "12,000");
  // The rank is the place in the list, not the player's id, which is 8 here.
  EXPECT_EQ(rows[1]->Find("Rank")->Get<engine::Label>().Text(), "2");
  EXPECT_TRUE(rows[0]->Find("Verified")->IsActiveInScene());
  EXPECT_FALSE(rows[1]->Find("Verified")->IsActiveInScene());
  EXPECT_TRUE(rows[1]->Find("Not Verified")->IsActiveInScene());
  // Avatar 40 is unknown to the game, yet a picture must still be shown.
  EXPECT_NE(rows[1]->Find("Avatar/Picture")->Get<engine::Image>().ShownSprite(), nullptr);

  // A refusal hides the list.
  Answer(R"({"success": false, "errorCode": 2})");
  friends.OpenDialog();
  Await();
  EXPECT_FALSE(friends.IsOpen());
}

TEST_F(Boards, AReadOfTheWinnersThatTheRankingsCancelIsAskedAgainWhenThePageShows) {
  RankingLotteryDialog& lottery = ranking->LotteryDialog();
  server.AnswerWith({.body = "1. Sara"});
  lottery.OpenDialog();
  lottery.OnClickChangeTab(RankingLotteryDialog::WinnersTab);
  // The tab is chosen twice on purpose: the second time must not start another read while the
  // first is open.
  lottery.OnClickChangeTab(RankingLotteryDialog::WinnersTab);
  EXPECT_TRUE(Shows("/Lottery/Dialog/Panel/Pages/Winners/Loading"));
  Answer(Board(3, true));
  lottery.OnClickOpenMonthlyRanking();  // The board's opening cancels the read on its way.
  Await();
  ranking->CloseRanking();
  // At most one, and not exactly one, because the cancelled read may or may not have reached the
  // server. The count also clears the record for the next part.
  EXPECT_LE(WinnersReads(), 1) << "not asked again while the first read is on its way";

  server.AnswerWith({.body = "1. Sara"});
  lottery.OpenDialog();
  // The cancelled read left no list behind, so showing the page has to ask again. A page that
  // still took itself for loading would wait for ever.
  lottery.OnClickChangeTab(RankingLotteryDialog::WinnersTab);
  Await();
  EXPECT_EQ(WinnersReads(), 1);
  EXPECT_FALSE(Shows("/Lottery/Dialog/Panel/Pages/Winners/Loading"));
  EXPECT_EQ(Text("/Lottery/Dialog/Panel/Pages/Winners/List/Content/Text/Label"), "1. Sara");
}

TEST_F(Boards, TheWinnersLoadWhenTheirTabShowsWithoutThemAndShowAsSent) {
  RankingLotteryDialog& lottery = ranking->LotteryDialog();
  // The format marks {0}, {} and %s would be altered or fail if the text were used as a format, so
  // the label must equal the body exactly.
  constexpr const char* kWinners = "Winners {0}\n1. Sara — {}\n2. %s";
  server.AnswerWith({.body = kWinners});
  lottery.OpenDialog();
  Await();
  EXPECT_THAT(Paths(), IsEmpty()) << "the first tab is not the winners'";
  EXPECT_TRUE(Shows("/Lottery/Dialog/Panel/Pages/About"));
  EXPECT_FALSE(Shows("/Lottery/Dialog/Panel/Pages/Winners"));

  lottery.OnClickChangeTab(RankingLotteryDialog::WinnersTab);
  EXPECT_TRUE(Shows("/Lottery/Dialog/Panel/Pages/Winners/Loading"));
  Await();
  EXPECT_THAT(Paths(), SizeIs(1));
  EXPECT_FALSE(Shows("/Lottery/Dialog/Panel/Pages/About"));
  EXPECT_EQ(Text("/Lottery/Dialog/Panel/Pages/Winners/List/Content/Text/Label"), kWinners);
  // Leaving the tab and coming back with the list loaded must not ask again.
  lottery.OnClickChangeTab(0);
  lottery.OnClickChangeTab(RankingLotteryDialog::WinnersTab);
  Await();
  EXPECT_THAT(Paths(), IsEmpty());

  // A failure offers the retry, which asks again.
  server.AnswerWith({.body = "", .status = 404});
  {
    const test::ExpectedErrors log;
    // The retry asks even though a list is already loaded, and its failure replaces that list with
    // the message.
    Find<WinnersPageController>("/Lottery/Dialog/Panel/Pages/Winners").OnClickConnectToServer();
    Await();
  }
  EXPECT_TRUE(Shows("/Lottery/Dialog/Panel/Pages/Winners/Failed"));
  EXPECT_FALSE(Shows("/Lottery/Dialog/Panel/Pages/Winners/List"));
  EXPECT_THAT(Paths(), SizeIs(1));

  // Shown again without its list, the page asks again.
  server.AnswerWith({.body = kWinners});
  // After the failure there is no list, so coming back to the tab is enough to start a new read.
  lottery.OnClickChangeTab(0);
  lottery.OnClickChangeTab(RankingLotteryDialog::WinnersTab);
  Await();
  EXPECT_THAT(Paths(), SizeIs(1));
  EXPECT_TRUE(Shows("/Lottery/Dialog/Panel/Pages/Winners/List"));

  // The way to the season's board closes the lottery.
  Answer(Board(3, true));
  lottery.OnClickOpenMonthlyRanking();
  Await();
  EXPECT_FALSE(lottery.IsOpen());
  EXPECT_TRUE(Shows(fmt::format("{}/Season/Shown", kBoard)));
}

}  // namespace
}  // namespace pelmora
