/*
 * Tests the simulated billing of a phone: the two store-app libraries, the payment sheet they
 * share and the purchasing module that works through listeners. A purchase opens the sheet, and
 * its outcome is told only when the test answers it. Phone and Listener write what they are told
 * to a list in order, which Take returns and empties. Ownership carries over between steps: a
 * bought product can be consumed once for each sale, and a purchase left pending is handed over at
 * a later start.
 */
#include "platform/billing/billing.h"

#include <gmock/gmock.h>

#include "engine/core/names.h"
#include "platform/handset/handset.h"
#include "platform/json/json.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A fixed clock, in milliseconds, so that a purchase's time can be compared exactly.
constexpr int64_t kNow = 1'800'000'000'000;

/// A phone with its billing, and a record of what a store library says.
struct Phone : engine::Tracked {
  Phone() {
    Listen(billing.bazaar, "bazaar");
    Listen(billing.myket, "myket");
  }

  // Puts all four events of a library into one list under its name. Failed purchases and failed
  // consumptions are written alike, as name and reason, so only their order and text tell them
  // apart.
  void Listen(StoreAppBilling& library, std::string name) {
    library.OnPurchaseSucceeded.Add(this, [this, name](const StorePurchase& bought) {
      heard.push_back(name + " bought " + bought.productId);
      bought_.push_back(bought);
    });
    library.OnPurchaseFailed.Add(this, [this, name](const std::string& why) { heard.push_back(name + ": " + why); });
    library.OnConsumeSucceeded.Add(
        this, [this, name](const StorePurchase& used) { heard.push_back(name + " consumed " + used.productId); });
    library.OnConsumeFailed.Add(this, [this, name](const std::string& why) { heard.push_back(name + ": " + why); });
  }

  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  Handset handset;
  // Billing is given the handset, which is therefore declared first and destroyed last.
  Billing billing{handset, [] { return kNow; }};
  std::vector<std::string> heard;
  std::vector<StorePurchase> bought_;
};

TEST(StoreAppBilling, SellsThroughTheSheetAndConsumesOnlyWhatWasBought) {
  Phone phone;
  StoreAppBilling& bazaar = phone.billing.bazaar;
  bazaar.Purchase("gems", "");
  EXPECT_THAT(phone.Take(), ElementsAre("bazaar: Billing is not set up"));
  EXPECT_FALSE(bazaar.Init("not base64!")) << "a key that is not Base64 leaves it unstarted";
  ASSERT_TRUE(bazaar.Init("TUlJQkNn"));

  bazaar.Purchase("gems", "payload");
  ASSERT_TRUE(phone.billing.sheet.Shown());
  EXPECT_EQ(phone.billing.sheet.Shown()->store, "Bazaar");
  EXPECT_EQ(phone.billing.sheet.Shown()->productId, "gems");
  // Both libraries are started, yet they share one sheet: while Bazaar's is open, Myket's purchase
  // fails at once and leaves the open one as it was.
  phone.billing.myket.Init("TUlJQkNn");
  phone.billing.myket.Purchase("coins", "");
  EXPECT_THAT(phone.Take(), ElementsAre("myket: Another purchase is under way")) << "one sheet at a time";

  phone.billing.sheet.Answer(SheetAnswer::Buy);
  EXPECT_FALSE(phone.billing.sheet.Shown());
  // An owned product may be bought again before it is consumed. Each sale counts, which is why two
  // consumptions succeed further down.
  bazaar.Purchase("gems", "");
  phone.billing.sheet.Answer(SheetAnswer::Buy);
  EXPECT_THAT(phone.Take(), ElementsAre("bazaar bought gems", "bazaar bought gems"));
  ASSERT_EQ(phone.bought_.size(), 2U);
  EXPECT_NE(phone.bought_[0].orderId, phone.bought_[1].orderId) << "the server credits each order id once";
  EXPECT_EQ(phone.bought_[0].purchaseTime, kNow);
  EXPECT_EQ(phone.bought_[0].payload, "payload");

  // Each answer closes the sheet, whatever it is; otherwise the second round would fail with
  // "Another purchase is under way". Neither answer adds to what is owned.
  for (const SheetAnswer answer : {SheetAnswer::Cancel, SheetAnswer::Fail}) {
    bazaar.Purchase("gems", "");
    phone.billing.sheet.Answer(answer);
  }
  EXPECT_THAT(phone.Take(),
              ElementsAre("bazaar: Purchase canceled by the user", "bazaar: The payment could not be made"));

  // Two sales were made, so two consumptions succeed and the third finds nothing left.
  bazaar.Consume("gems");
  bazaar.Consume("gems");
  bazaar.Consume("gems");
  EXPECT_THAT(phone.Take(),
              ElementsAre("bazaar consumed gems", "bazaar consumed gems", "bazaar: The product is not owned: gems"));
}

TEST(StoreAppBilling, NeedsItsStoreApp) {
  Phone phone;
  phone.handset.missingPackages = {"ir.mservices.market"};
  // Init looks only at the key, so it succeeds without the store app; the missing package shows
  // when a purchase is tried, before any sheet opens.
  ASSERT_TRUE(phone.billing.myket.Init("TUlJQkNn"));
  phone.billing.myket.Purchase("gems", "");
  EXPECT_FALSE(phone.billing.sheet.Shown());
  EXPECT_THAT(phone.Take(), ElementsAre("myket: Myket is not installed"));
}

TEST(PurchaseSheet, AnswersNoOneWhoHasGone) {
  PurchaseSheet sheet;
  {
    Phone gone;
    // The callback is bound to gone, which is destroyed at the end of this block while the sheet
    // stays open. The answer must then close the sheet without running the lambda.
    EXPECT_TRUE(sheet.Open({"Bazaar", "gems"}, {&gone, [](SheetAnswer) { FAIL() << "its owner has gone"; }}));
  }
  sheet.Answer(SheetAnswer::Buy);
  EXPECT_FALSE(sheet.Shown());
  sheet.Answer(SheetAnswer::Buy);  // None is open: nothing happens.
}

/// A listener that records what the module tells, and may leave purchases pending.
struct Listener : engine::Tracked, StoreListener {
  virtual ~Listener() = default;

  engine::Lifetime ListenerLife() const override { return Life(); }
  // Passes on to the overload without a message, so a failure is recorded in the same form
  // whichever one the module calls.
  void OnInitializeFailed(InitializationFailureReason reason, const std::string&) override {
    OnInitializeFailed(reason);
  }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    heard.push_back("failed " + std::string(engine::EnumName(reason)));
  }
  // The returned answer decides what becomes of the purchase: Complete ends it, and Pending leaves
  // it with the module, to be offered again.
  ProcessingResult ProcessPurchase(const ModuleProduct& product) override {
    heard.push_back("process " + product.definitionId);
    receipts.push_back(product.receipt);
    return answer;
  }
  void OnPurchaseFailed(const ModuleProduct& product, PurchaseFailureReason reason) override {
    heard.push_back(product.storeSpecificId + " failed " + std::string(engine::EnumName(reason)));
  }
  void OnInitialized(StoreController& given, ExtensionProvider&) override {
    heard.push_back("started");
    // Keeps only the address; the controller belongs to the billing side, so it must not be used
    // after the phone is gone.
    controller = &given;
  }

  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  ProcessingResult answer = ProcessingResult::Complete;
  StoreController* controller = nullptr;
  std::vector<std::string> heard;
  std::vector<std::string> receipts;
};

TEST(PurchasingModule, HandsOverAReceiptAndKeepsAPendingPurchaseForTheNextStart) {
  Phone phone;
  Listener listener;
  // An empty configuration fails the start, but does not stop the same listener from starting with
  // products afterwards.
  phone.billing.purchasing.Initialize(listener, {});
  EXPECT_THAT(listener.Take(), ElementsAre("failed NoProductsAvailable"));

  ConfigurationBuilder builder;
  builder.AddProduct("gems_small", ProductType::Consumable);
  builder.AddProduct("starter", ProductType::Consumable);
  phone.billing.purchasing.Initialize(listener, builder);
  ASSERT_THAT(listener.Take(), ElementsAre("started"));
  ASSERT_NE(listener.controller->WithId("starter"), nullptr);
  EXPECT_EQ(listener.controller->WithId("STARTER"), nullptr) << "ids are as they were added";

  listener.answer = ProcessingResult::Pending;
  listener.controller->InitiatePurchase(*listener.controller->WithId("starter"));
  phone.billing.sheet.Answer(SheetAnswer::Buy);
  // The first sale of starter is still pending, so this one fails without a sheet, and gems_small
  // can open its own straight after.
  listener.controller->InitiatePurchase(*listener.controller->WithId("starter"));
  listener.controller->InitiatePurchase(*listener.controller->WithId("gems_small"));
  phone.billing.sheet.Answer(SheetAnswer::Cancel);
  EXPECT_THAT(listener.Take(), ElementsAre("process starter", "starter failed ExistingPurchasePending",
                                           "gems_small failed UserCancelled"));

  // The receipt is JSON nested as text: its Payload is a string to be parsed again, and the "json"
  // field inside that is a third document. The order id in the innermost one must equal the outer
  // TransactionID.
  const std::optional<Json> receipt = Json::Parse(listener.receipts.at(0));
  ASSERT_TRUE(receipt);
  EXPECT_EQ(*receipt->Find("Store")->As<std::string>(), "GooglePlay");
  const std::optional<Json> payload = Json::Parse(*receipt->Find("Payload")->As<std::string>());
  ASSERT_TRUE(payload);
  const std::optional<Json> details = Json::Parse(*payload->Find("json")->As<std::string>());
  ASSERT_TRUE(details);
  EXPECT_EQ(*details->Find("productId")->As<std::string>(), "starter");
  EXPECT_EQ(*details->Find("orderId")->As<std::string>(), *receipt->Find("TransactionID")->As<std::string>());

  Listener next;  // A later start hands the purchase that was left pending to its listener, once.
  // The new listener answers Complete by default, so the first start hands over starter after
  // "started" and the second has nothing left to hand over.
  phone.billing.purchasing.Initialize(next, builder);
  phone.billing.purchasing.Initialize(next, builder);
  EXPECT_THAT(next.Take(), ElementsAre("started", "process starter", "started"));
}

}  // namespace
}  // namespace platform
