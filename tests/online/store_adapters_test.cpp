/*
 * Drives the Bazaar, Google Play and App Store adapters through a simulated payment sheet and
 * compares the events they raise, as text and in order. Each scene test loads an adapter from a
 * line of YAML, subscribes with Listen, starts a purchase and then answers the sheet, since a
 * purchase stays open until Answer is called. Listen writes successes and failures to one list,
 * which Take empties, while the purchases themselves are kept for checks of their fields. A last
 * test covers how purchase times are shown.
 */
#include <gmock/gmock.h>

#include "app/component_types.h"
#include "online/store/in_app_store_app.h"
#include "online/store/in_app_store_ios.h"
#include "online/store/in_app_store_play.h"
#include "online/store/play_receipt.h"
#include "online/store/shop_support_dialog.h"
#include "platform/device.h"
#include "tests/support/stage.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

constexpr const char* kKey = "TUlJQkNn";

/// Scenes made only of store adapters, on a phone whose payment sheet the test answers.
struct StoreAdapters : testing::Test, test::Stage, Tracked {
  StoreAdapters() { AddComponentTypes(types); }

  platform::Billing& Billing() { return world.Service<platform::Device>().billing; }
  void Answer(platform::SheetAnswer answer) { Billing().sheet.Answer(answer); }

  template <class Adapter>
  void Listen(Adapter& adapter, std::string name) {
    adapter.PurchaseSucceededEvent.Add(this, [this, name](const MarketPurchase& bought) {
      heard.push_back(name + " bought " + bought.productId + " at " + bought.marketType);
      purchases.push_back(bought);
    });
    adapter.PurchaseFailedEvent.Add(this, [this, name](const std::string& why) { heard.push_back(name + ": " + why); });
  }

  // Leaves the list empty, so the next check sees only later events; purchases is not cleared with
  // it.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  std::vector<MarketPurchase> purchases;
};

TEST_F(StoreAdapters, AStoreAppsLibraryStartsOnceAndSellsToTheLatestScenesAdapter) {
  Load("- {name: Store, InAppStoreBazaar: {}}");
  Find<InAppStoreBazaar>("Store").InitializeBazaarBillingService(kKey);
  // The second scene replaces the adapter whose key started the library. The adapter found below
  // is never given a valid key, so its sale shows that the library outlives the scene.
  Load("- {name: Store, InAppStoreBazaar: {}}");
  RunFrames(1);
  auto& adapter = Find<InAppStoreBazaar>("Store");
  adapter.InitializeBazaarBillingService("not even Base64");  // Started already: the key is not read again.
  Listen(adapter, "game");
  adapter.ConsumePurchaseSucceededEvent.Add(this, [this](const MarketPurchase& used) {
    heard.push_back(fmt::format("consumed {} validated {}", used.productId, used.isValidateSucceed));
  });

  adapter.PurchaseProduct("gems_small", "");
  Answer(platform::SheetAnswer::Buy);
  adapter.ConsumeProduct("gems_small");
  adapter.PurchaseProduct("gems_small", "");
  Answer(platform::SheetAnswer::Cancel);
  EXPECT_THAT(Take(), ElementsAre("game bought gems_small at Bazaar", "consumed gems_small validated 1",
                                  "game: Purchase canceled by the user"));
  // The flag is still 0 when the sale is told, and 1 by the time the consume event reports the
  // same product.
  EXPECT_EQ(purchases.at(0).isValidateSucceed, 0);
  EXPECT_FALSE(purchases.at(0).orderId.empty());
}

TEST_F(StoreAdapters, GooglePlayRegistersAndBuysSkusInLowerCaseAndLastsForTheRun) {
  Load("- {name: Purchasing, InAppStorePlay: {}}");
  auto& play = Find<InAppStorePlay>("Purchasing");
  RunFrames(1);
  Listen(play, "play");
  EXPECT_FALSE(play.PurchaseWithPlaySystem("Gems_Small")) << "not started";
  // Skus are registered in lower case, and the purchase call lowers its argument too, so
  // "Gems_Small" opens the sheet for "gems_small".
  play.InitializePlayPurchasing({{.sku = "Gems_Small"}, {.sku = "STARTER"}});
  ASSERT_TRUE(play.IsPlayPurchaseInitialized());

  // An unknown sku is refused by the return value alone: no failure event for it appears in the
  // list below.
  EXPECT_FALSE(play.PurchaseWithPlaySystem("unknown"));
  ASSERT_TRUE(play.PurchaseWithPlaySystem("Gems_Small"));
  EXPECT_EQ(Billing().sheet.Shown()->productId, "gems_small");
  Answer(platform::SheetAnswer::Buy);
  ASSERT_TRUE(play.PurchaseWithPlaySystem("STARTER"));
  Answer(platform::SheetAnswer::Fail);
  EXPECT_THAT(Take(), ElementsAre("play bought gems_small at GooglePlay", "play: starter"));
  EXPECT_EQ(purchases.at(0).isValidateSucceed, 0);

  Load("- {name: Purchasing, InAppStorePlay: {}}");
  RunFrames(1);
  EXPECT_EQ(&*InAppStorePlay::instance, &play) << "a later scene's copy goes at once";
}

TEST_F(StoreAdapters, TheAppStoreLeavesAPurchasePendingUntilItIsConfirmed) {
  Load("- {name: Store, InAppStoreIOS: {}}");
  auto& apple = Find<InAppStoreIOS>("Store");
  Listen(apple, "apple");
  apple.PurchaseProduct("gems");
  apple.InitializePurchasing({{.sku = "gems"}});
  EXPECT_FALSE(apple.IsInitialized()) << "this phone answers as Android";
  world.Service<platform::Device>().handset.isAndroid = false;
  apple.InitializePurchasing({{.sku = "gems"}});
  ASSERT_TRUE(apple.IsInitialized());

  // Ids must match exactly here, unlike on Google Play: "Gems" is not the registered "gems", so no
  // sheet opens.
  apple.PurchaseProduct("Gems");
  apple.PurchaseProduct("gems");
  Answer(platform::SheetAnswer::Buy);
  // The sale just made is unconfirmed, so this attempt fails with ExistingPurchasePending. Once it
  // is confirmed, the same product opens a sheet again.
  apple.PurchaseProduct("gems");
  apple.ConfirmPendingPurchase("gems");
  apple.PurchaseProduct("gems");
  EXPECT_TRUE(Billing().sheet.Shown());
  EXPECT_THAT(Take(), ElementsAre("apple: Store not initialized", "apple: Product not found or not available",
                                  "apple bought gems at Apple", "apple: Purchase failed: ExistingPurchasePending"));
  const MarketPurchase& bought = purchases.at(0);
  // The purchaseToken carries a whole receipt, not a bare token; parsing it must give back the
  // same order id.
  EXPECT_EQ(ReadPlayReceipt(bought.purchaseToken).orderId, bought.orderId);
}

TEST(PurchaseReference, ShowsTheTimeAndDateInUtcOrTheRawNumber) {
  // Times are in milliseconds since 1970, shown without leading zeros and with the month first: 3
  // hours and 5 minutes after 8:0 is 11:5. A negative time, or one too far ahead, gives an empty
  // time and the raw number in place of the date.
  const std::pair<int64_t, std::pair<std::string, std::string>> cases[] = {
      {0, {"0:0", "1/1/1970"}},
      {1'800'000'000'000, {"8:0", "1/15/2027"}},
      {1'800'000'000'000 + 5 * 60'000 + 3 * 3'600'000, {"11:5", "1/15/2027"}},
      {-5, {"", "-5"}},
      {999'999'999'999'999, {"", "999999999999999"}},
  };
  for (const auto& [time, shown] : cases) EXPECT_EQ(PurchaseReference::TimeAndDate(time), shown) << time;
}

}  // namespace
}  // namespace pelmora
