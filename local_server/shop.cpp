/*
 * Credits purchases, spends coins and gems, and hands out prizes from a limited stock. Products,
 * prizes and the prices of prizes come from the content; purchases and claims are rows in the
 * database. The stock left and the state of a claim are computed from those rows at each request
 * instead of being stored. A refused step throws, so checks come before charges and records.
 */
#include <algorithm>
#include <cctype>

#include "local_server/paths.h"

namespace local_server {
namespace {

// The numbers are read per path: 7 and 8 mean one thing for a purchase and another for a prize.
constexpr int kOrderAlreadyUsed = 7;
constexpr int kNotPaid = 8;
constexpr int kNotSignedUp = 7;
constexpr int kAlreadyClaimed = 8;
constexpr int kSoldOut = 9;

// Sent to the game as checkState, so the numbers have to stay.
enum PrizeState { kAvailable = 0, kUnderReview = 1, kPaid = 3 };

/// The stock is put back at the start of each season.
int64_t StockLeft(const Visit& visit, const Json& prize) {
  const Json sold = visit.database.Row("SELECT count(*) AS count FROM prizes WHERE prize = ? AND season = ?",
                                       {Number(prize, "id"), visit.Season()});
  // 10 in all, 3 taken and 5 claimed this season leave 2; the floor keeps an oversold prize at 0.
  return std::max<int64_t>(Number(prize, "allCapacity") - Number(prize, "taken") - Number(sold, "count"), 0);
}

PrizeState StateOf(const Visit& visit, const Json& prize) {
  const Json claim = visit.database.Row("SELECT claimedAt FROM prizes WHERE account = ? AND prize = ? AND season = ?",
                                        {visit.player, Number(prize, "id"), visit.Season()});
  if (claim.is_null()) return kAvailable;
  // Claimed at 1000 with checkSeconds 60, it is under review up to 1059 and paid from 1060.
  return visit.now < Number(claim, "claimedAt") + Number(prize, "checkSeconds") ? kUnderReview : kPaid;
}

// The library's tolower is undefined for most negative values, which a plain char can have.
char Lower(char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); }

/// The catalogue's product of that sku. Google Play reports skus in lower case, so case is not told apart.
const Json& Product(const Json& products, const std::string& sku) {
  for (const Json& product : products) {
    if (std::ranges::equal(Text(product, "sku"), sku, [](char a, char b) { return Lower(a) == Lower(b); })) {
      return product;
    }
  }
  throw Refusal{kBadForm};
}

}  // namespace

Json Catalogue(Visit& visit) {
  return {{"IABProducts", visit.content["products"]}, {"MoneyPacks", visit.content["moneyPacks"]}};
}

Json CheckPurchase(Visit& visit) {
  // The edition without accounts buys too; its gems are in the game's own wallet.
  if (visit.form.Number("userId", -1) != -1) visit.Identify();
  const std::string& token = visit.form.Text("tokenid");
  const Json& product = Product(visit.content["products"], visit.form.Text("product"));
  const std::string sku = Text(product, "sku");  // As the catalogue writes it, however the store wrote it.
  RefuseIf(token.empty(), kBadForm);

  // A buyer whose answer was lost asks again: the order is credited once, and each repeat is answered as it was.
  const Json earlier = visit.database.Row("SELECT account, sku, answer FROM purchases WHERE token = ?", {token});
  if (!earlier.is_null()) {
    RefuseIf(Number(earlier, "account") != visit.player || Text(earlier, "sku") != sku, kOrderAlreadyUsed);
    if (earlier["answer"].is_string()) return Json::parse(Text(earlier, "answer"));
  }
  // An order recorded without an answer comes through here too: it is not credited again, and its
  // answer is made now and stored below.
  if (earlier.is_null()) {
    RefuseIf(visit.paymentsUnknown, kNotPaid);
    visit.Grant(0, Number(product, "gemValue"));
  }

  Json answer = visit.player ? visit.Balances() : Json{{"starCoins", 0}, {"gem", 0}};
  answer["gemValue"] = product["gemValue"];
  answer["moneyValue"] = product.value("moneyValue", Json(0));
  visit.database.Run("INSERT OR REPLACE INTO purchases VALUES (?, ?, ?, ?)", {token, visit.player, sku, answer.dump()});
  return answer;
}

Json Spend(Visit& visit) {
  const std::string& currency = visit.form.Text("priceType");
  const int64_t cost = visit.form.Number("cost", 0, Form::kMostLong);
  RefuseIf(currency != "StarCoin" && currency != "Gem", kBadForm);
  visit.Charge(currency == "StarCoin" ? cost : 0, currency == "Gem" ? cost : 0);
  return visit.Balances();
}

Json EarnGems(Visit& visit) {
  visit.Grant(0, visit.form.Number("gemCount"));
  return visit.Balances();
}

Json ListPrizes(Visit& visit) {
  // A copy, since the shared content must not take on one player's state.
  Json list = visit.content["prizes"];
  for (Json& prize : list) {
    const int64_t left = StockLeft(visit, prize);
    prize["capacity"] = left;
    prize["isExpired"] = left == 0 ? 1 : 0;
    prize["checkState"] = StateOf(visit, prize);
    prize["remainingTime"] = visit.SeasonTimeLeft();
    prize["coinImage"] = visit.Address(Text(prize, "coinImage"));
  }
  return {{"rewardsList", list}};
}

Json ClaimPrize(Visit& visit) {
  const Json& prize = Find(visit.content["prizes"], "id", visit.form.Number("rewardId"));
  RefuseIf(!Number(visit.Account(), "vtRegistered"), kNotSignedUp);
  // Asked before the stock, so that whoever got the last one hears of the claim and not of a
  // sell-out.
  RefuseIf(StateOf(visit, prize) != kAvailable, kAlreadyClaimed);
  RefuseIf(StockLeft(visit, prize) == 0, kSoldOut);
  // Throws when the coins are short, so no claim is recorded without payment.
  visit.Charge(Number(prize, "price"), 0);
  visit.database.Run("INSERT INTO prizes VALUES (?, ?, ?, ?)",
                     {visit.player, Number(prize, "id"), visit.Season(), visit.now});
  return visit.Balances();
}

}  // namespace local_server
