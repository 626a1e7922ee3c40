/*
 * Checks how the shop dialog fills its rows from a scripted catalogue, and the form in which it
 * writes prices and amounts.
 */
#include "game/progression/shop/shop_dialog.h"

#include "engine/ui/label.h"
#include "game/progression/shop/shop_manager.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

/// The game scene whose catalogue is scripted.
struct Shop : test::OnlineStage {
  // The answer is set before the game starts, because the catalogue is already asked for then. The
  // shop is opened only after that answer has come in.
  void Open(const std::string& catalogue) {
    server.AnswerWith({.body = catalogue});
    WalletStage::Play();
    Await();
    Locate<ShopManager>()->OpenShop();
    Await();
  }

  bool Shown(std::string_view row) { return Find(fmt::format("Shop/Dialog/Panel/List/Content/{}", row)).IsActive(); }
  std::string Text(std::string_view label) {
    return Find<engine::Label>(fmt::format("Shop/Dialog/Panel/List/Content/{}", label)).Text();
  }
};

TEST_F(Shop, ShowsTheProductsThatHaveARowAndHidesTheRowsLeftOver) {
  // Six products are sent, but only the four pack rows below are looked at; the extra products
  // must do no harm. The single money pack fills the first money row, and the two after it are
  // hidden.
  Open(R"({"success": true, "errorCode": 0, "IABProducts": [
             {"sku": "a", "localizedPrice": "$1.99", "gemValue": 1200, "moneyValue": 25000},
             {"sku": "b", "localizedPrice": "$2.99"}, {"sku": "c"}, {"sku": "d"}, {"sku": "e"}, {"sku": "f"}],
           "MoneyPacks": [{"amount": 20000, "gemPrice": 1500}]})");
  for (const char* row : {"Pack 0", "Pack 1", "Pack 2", "Pack 3", "Money 0"}) EXPECT_TRUE(Shown(row)) << row;
  EXPECT_FALSE(Shown("Money 1"));
  EXPECT_FALSE(Shown("Money 2"));
  EXPECT_EQ(Text("Pack 0/Buy/Label"), "$1.99") << "the store's own price text";
  EXPECT_EQ(Text("Pack 0/Body/Heading/Title"), "1,200");
  EXPECT_EQ(Text("Pack 0/Body/Detail/Amount"), "25,000");
  EXPECT_EQ(Text("Money 0/Buy/Label"), "1.5K") << "gems in the short form";
  EXPECT_EQ(Text("Money 0/Body/Heading/Title"), "20,000") << "money written out";
}

}  // namespace
}  // namespace pelmora
