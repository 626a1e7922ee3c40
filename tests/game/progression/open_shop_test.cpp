#include "game/progression/shop/shop_manager.h"
#include "online/server/server_manager.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

/// A game whose first request for the store's catalogue is never answered.
struct OpenShop : test::OnlineStage {
  OpenShop() {
    server.AnswerWith({.isWithheld = true});
    WalletStage::Play();
    Await();
    server.Take();
    shop = Locate<ShopManager>();
    shop->OnOpenShop.Add(Say("opened"));
  }

  Ref<ShopManager> shop;
};

TEST_F(OpenShop, WaitsForTheCatalogueAndOpensOnceHoweverOftenItWasAskedFor) {
  server.AnswerWith({.body = R"({"success": true, "errorCode": 0})"});
  shop->OpenShop();
  shop->OpenShop();
  EXPECT_THAT(heard, testing::IsEmpty());
  EXPECT_THAT(Await(), testing::ElementsAre("opened"));
  EXPECT_THAT(server.Take(), testing::Not(testing::IsEmpty()));

  shop->OnClickOpenShop();  // The catalogue is known now: at once, and without asking again.
  EXPECT_THAT(heard, testing::ElementsAre("opened"));
  RunSeconds(0.3);
  EXPECT_THAT(server.Take(), testing::Each(testing::Field(&test::HttpsServer::Request::path,
                                                          testing::Not(testing::HasSubstr("IAP_GetShopDetails")))));
}

}  // namespace
}  // namespace pelmora
