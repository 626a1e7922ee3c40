/*
 * Follows one Google Play purchase from the payment sheet through a local server to the player's
 * wallet, with a sku in mixed case. The fixture writes an altered catalogue, starts the server on
 * it and points the device settings there before the test calls Play. The test then answers the
 * sheet, runs simulated seconds so the server's answer can arrive, and checks gems, money, the
 * hired worker and the reported event. Validating the same purchase again must change nothing.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/progress/game_data_loader.h"
#include "local_server/server.h"
#include "online/store/in_app_market_service.h"
#include "platform/http/http_client.h"
#include "tests/online/online_stage.h"
#include "tests/support/folders.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The English edition of a Google Play build, against the stand-in server with the shipped catalogue, but for the
/// starter pack's sku, which is written in mixed case as a store's console allows.
struct MixedCaseCatalogue : test::WalletStage {
  MixedCaseCatalogue() {
    std::ifstream shipped(test::ShippedAssets() / "server" / "content.yaml");
    std::stringstream content;
    content << shipped.rdbuf();
    std::string text = content.str();
    const std::string sku = "sku: starter_pack";
    // If the shipped catalogue no longer holds this exact text, find gives npos and replace throws
    // std::out_of_range, so the fixture fails instead of testing an unchanged sku.
    text.replace(text.find(sku), sku.size(), "sku: Starter_Pack");
    std::filesystem::create_directories(folder.Path() / "content");
    // The unnamed stream is closed at the end of this statement, so the catalogue is complete on
    // disk before the server is created.
    std::ofstream(folder.Path() / "content" / "content.yaml") << text;

    standIn.emplace(local_server::Options{.dataFolder = folder.Path() / "server",
                                          .contentFolder = folder.Path() / "content",
                                          .sendCode = [](const std::string&, const std::string&) {}});
    device.settings.market = platform::GameMarket::GooglePlay;
    device.settings.serverHost = standIn->Host();
    device.settings.caFile = standIn->CertificateFile();
    world.Service<platform::HttpClient>().UseSimulatedTime();
  }

  // Taking the reports empties the journal, so each call covers only what was reported since the
  // last one. Reports without a kind, or of another kind, are dropped.
  std::vector<std::string> BusinessEvents() {
    std::vector<std::string> events;
    for (const platform::Json& report : device.reports.Take()) {
      if (report.Find("kind") && *report.Find("kind")->As<std::string>() == "business") events.push_back(report.Text());
    }
    return events;
  }

  test::TemporaryFolder folder;
  platform::Device& device = world.Service<platform::Device>();
  // Declared after folder, so the server is destroyed before the folder it works in.
  std::optional<local_server::Server> standIn;
};

TEST_F(MixedCaseCatalogue, AGooglePlayPurchaseOfAMixedCaseSkuIsGrantedWholeAndOnce) {
  Play();
  RunSeconds(1);
  InAppMarketService& store = *Locate<InAppMarketService>();
  ASSERT_TRUE(store.ProductInitialized());
  // Discards what was reported during startup, so that the later check sees only events of the
  // purchase.
  device.reports.Take();
  const int64_t money = Money();
  std::vector<MarketPurchase> paid;
  // Keeps the purchase as the store announced it, to be validated a second time with the same
  // order id.
  store.PurchaseFirstStageSuccessEvent.Add(this, [&](const MarketPurchase& purchase) { paid.push_back(purchase); });

  store.PurchaseProduct(0, "");
  ASSERT_TRUE(device.billing.sheet.Shown());
  EXPECT_EQ(device.billing.sheet.Shown()->productId, "starter_pack") << "Google Play knows it in lower case";
  device.billing.sheet.Answer(platform::SheetAnswer::Buy);
  RunSeconds(3);

  EXPECT_EQ(Gems(), 100);
  EXPECT_EQ(Money(), money + 5000);
  EXPECT_TRUE(GameDataLoader::current->currentMapData->extraWorker) << "the pack's worker is hired";
  EXPECT_TRUE(GameDataLoader::Record().mapData.at(0)->extraWorker);
  // The report names the sku as the catalogue writes it, although the sheet showed it in lower
  // case.
  EXPECT_THAT(BusinessEvents(), ElementsAre(testing::HasSubstr(R"("itemId":"Starter_Pack")")));
  EXPECT_THAT(InAppMarketService::KeptPurchases(), IsEmpty());

  // The same order checked again, as after a lost answer, brings nothing more.
  ASSERT_EQ(paid.size(), 1u);
  store.ValidatePurchase(paid[0]);
  RunSeconds(3);
  EXPECT_EQ(Gems(), 100);
  EXPECT_EQ(Money(), money + 5000);
  EXPECT_THAT(BusinessEvents(), IsEmpty());
}

}  // namespace
}  // namespace pelmora
