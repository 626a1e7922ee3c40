/*
 * Tests the limited prizes dialog against a scripted server: how a list is sorted into groups, how
 * prices look, and what buying or a refusal changes. Each test sets the server's answer first and
 * then triggers the request, because one answer serves every request until it is replaced. Await
 * then lets the exchange finish before the scene is read. Rows() condenses the four groups into
 * one string, so a single comparison covers where the rows are and which state each one shows.
 */
#include "engine/ui/label.h"
#include "framework/toasts/toast_manager.h"
#include "online/limited_prizes/limited_prizes_dialog.h"
#include "online/limited_prizes/limited_prizes_item_reference.h"
#include "online/limited_prizes/limited_prizes_manager.h"
#include "online/server/server_manager.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

/// One prize of a list; `more` adds or overrides fields.
std::string Prize(int id, std::string_view more = "") {
  // An override repeats a key that is already in the object, so it works because the later value
  // is the one taken. `more` is an argument and not part of the format string, so braces inside it
  // are left alone.
  return fmt::format(R"({{"id": {}, "coinName": "Coin", "coinNameFa": "سکه", "coinAmount": "2", "coinImage": "/x.png",
                         "price": 500, "allCapacity": 10, "capacity": 4{}{}}})",
                     id, more.empty() ? "" : ", ", more);
}

std::string List(const std::vector<std::string>& prizes) {
  std::string list;
  for (const std::string& prize : prizes) list += (list.empty() ? "" : ",") + prize;
  return R"({"success": true, "errorCode": 0, "rewardsList": [)" + list + "]}";
}

/// The game scene in the region-bound edition for a player with a phone and a wallet.
struct Prizes : test::OnlineStage {
  // The region and an empty list must be in place before the scene starts. The account is filled
  // in only after Await, so that no answer from the start can overwrite it; the tests rely on its
  // balance of 10,000.
  Prizes() {
    ServerManager::LocalIp->iran = true;
    Answer(List({}));
    WalletStage::Play();
    Await();
    PlayerServerData& account = *ServerManager::PlayerServerData;
    account.authDone = 1;
    account.vtRegistered = 1;
    account.starCoins = 10'000;
  }

  void Open(const std::vector<std::string>& prizes) {
    Answer(List(prizes));
    Manager().OnClickOpenDialog();
    Await();
  }

  void Answer(std::string body) { server.AnswerWith({.body = std::move(body)}); }
  LimitedPrizesManager& Manager() { return *Locate<LimitedPrizesManager>(); }
  LimitedPrizesDialog& Dialog() { return Find<LimitedPrizesDialog>("/Limited Prizes"); }
  bool Shows(std::string_view path) { return Find(path).IsActiveInScene(); }
  std::vector<std::string> Toasts() { return ToastManager::instance->shown.Take(); }

  /// The groups' rows, as "group:state" in order.
  std::string Rows() {
    // Children with another name, such as Message, are skipped. A row is written once for each
    // active state part, so a row showing two states would appear twice and one showing none would
    // be absent.
    std::string rows;
    for (const char* group : {"Ready", "Checking", "Claimed", "Off"}) {
      for (engine::Object* child :
           Find(fmt::format("/Limited Prizes/Dialog/Panel/List/Content/{}", group)).Children()) {
        if (child->name != "Prize") continue;
        for (const char* state : {"Buy", "Checking", "Claimed", "Off"}) {
          if (child->Find(state)->IsActive()) rows += fmt::format("{}{}:{}", rows.empty() ? "" : " ", group, state);
        }
      }
    }
    return rows;
  }
};

TEST_F(Prizes, EachPrizeGoesToTheGroupThatItsStateTells) {
  Open({Prize(1), Prize(2, R"("isExpired": 1)"), Prize(3, R"("capacity": 0)"), Prize(4, R"("checkState": 2)"),
        Prize(5, R"("checkState": 3)"), Prize(6, R"("checkState": 9)")});
  // The string holds no ids: it proves how many rows each group has and their states, not which of
  // the three switched-off prizes is the one under Ready.
  EXPECT_EQ(Rows(), "Ready:Buy Ready:Off Checking:Checking Claimed:Claimed Off:Off Off:Off");
  EXPECT_FALSE(Shows("/Limited Prizes/Dialog/Panel/List/Content/Ready/Message"));
  EXPECT_FALSE(Shows("/Limited Prizes/Dialog/Panel/Register"));

  // Neither of these prizes can be bought, so the message appears just as it does for an empty
  // list.
  Open({Prize(2, R"("isExpired": 1)"), Prize(4, R"("checkState": 1)")});
  EXPECT_TRUE(Shows("/Limited Prizes/Dialog/Panel/List/Content/Ready/Message"));
  Open({});
  EXPECT_TRUE(Shows("/Limited Prizes/Dialog/Panel/List/Content/Ready/Message"));
}

TEST_F(Prizes, AFreePrizeShowsItsMarkAndAShortBalanceItsPriceInRed) {
  Open({Prize(1, R"("price": 0)"), Prize(2, R"("price": 20000)")});
  // The group's first two children are not prize rows, so the rows start at index 2, in list
  // order.
  engine::Object& free = *Dialog().Self().Find("Dialog/Panel/List/Content/Ready")->Children()[2];
  EXPECT_TRUE(free.Find("Buy/Free")->IsActive());
  EXPECT_FALSE(free.Find("Buy/Coin")->IsActive());
  engine::Object& dear = *Dialog().Self().Find("Dialog/Panel/List/Content/Ready")->Children()[3];
  EXPECT_FALSE(dear.Find("Buy/Free")->IsActive());
  // The price of 20,000 is above the balance of 10,000, hence the red, and it is shortened to
  // "20K".
  EXPECT_EQ(dear.Find("Buy/Coin/Label")->Get<engine::Label>().Text(), "20K");
  EXPECT_EQ(dear.Find("Buy/Coin/Label")->Get<engine::Label>().color, (Color{1, 0, 0, 1}));
}

TEST_F(Prizes, ABoughtPrizeGoesUnderReviewAndOneSoldOutTurnsOff) {
  Open({Prize(1), Prize(2)});
  // Drops the toasts shown so far, so that the exact comparison below sees only the one from
  // buying.
  Toasts();
  Find<LimitedPrizesItemReference>("/Limited Prizes/Dialog/Panel/List/Content/Ready/Prize").OnClickClaim();
  ASSERT_TRUE(Shows("/Limited Prizes/Buy"));
  Answer(R"({"success": true, "errorCode": 0, "starCoins": 9500})");
  Dialog().OnClickBuy();
  Await();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"جایزه شما در لیست بررسی قرار گرفت"});
  EXPECT_EQ(Rows(), "Ready:Buy Checking:Checking");
  EXPECT_FALSE(Shows("/Limited Prizes/Buy"));
  // The balance comes from starCoins in the answer: 10,000 less the price of 500.
  EXPECT_EQ(Find<engine::Label>("/Limited Prizes/Dialog/Panel/Balance/Coins/Label").Text(), "9,500");

  // The same path now finds the second prize, since the bought row has moved to Checking.
  Find<LimitedPrizesItemReference>("/Limited Prizes/Dialog/Panel/List/Content/Ready/Prize").OnClickClaim();
  Answer(R"({"success": false, "errorCode": 9})");
  Dialog().OnClickBuy();
  Await();
  const std::vector<std::string> toasts = Toasts();
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.front(), "این جایزه تمام شده!");
  EXPECT_EQ(Rows(), "Checking:Checking Off:Off");
  EXPECT_TRUE(Shows("/Limited Prizes/Dialog/Panel/List/Content/Ready/Message"));
}

TEST_F(Prizes, ARefusedListStillTellsTheCaller) {
  Answer(R"({"success": false, "errorCode": 3})");
  Manager().OpenDialog(Say("freed"));
  // The callback has to run even though no dialog opens, or a caller waiting for it would wait on.
  EXPECT_EQ(Await(), std::vector<std::string>{"freed"});
  EXPECT_FALSE(Dialog().IsOpen());
}

TEST_F(Prizes, APlayerWithoutAWalletIsSentToSignUp) {
  ServerManager::PlayerServerData->vtRegistered = 0;
  Open({Prize(1, R"("coinName": "{0}\u202E", "coinAmount": "many")")});
  EXPECT_TRUE(Shows("/Limited Prizes/Dialog/Panel/Register"));
  EXPECT_EQ(Find<engine::Label>("/Limited Prizes/Dialog/Panel/List/Content/Ready/Prize/Body/Amount").Text(),
            "{0}\u202E many");
  Find<LimitedPrizesItemReference>("/Limited Prizes/Dialog/Panel/List/Content/Ready/Prize").OnClickClaim();
  EXPECT_TRUE(Shows("/Vantrel Warning/Dialog"));
  EXPECT_FALSE(Dialog().IsOpen());
}

}  // namespace
}  // namespace pelmora
