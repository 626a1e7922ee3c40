/*
 * Works out how fast and how far an account's fill grows and what a coin brings from it. The fill
 * is not updated as time passes: FillNow computes it from the stored fill and filledAt, and
 * SetFill stores a new starting point. Whatever changes the fill or a level has to go through
 * both, in that order.
 */
#include <algorithm>

#include "local_server/paths.h"

namespace local_server {
namespace {

constexpr int kTopLevel = 5;
constexpr int64_t kMostCityIndex = 1000;

/// One of the three powers, by the names that it goes under.
struct Power {
  const char* name;  ///< In the form and in the content.
  const char* level;
  const char* amount;
  const char* nextPrice;
};

constexpr Power kCapacity{"capacity", "pointsCapacityLv", "pointsCapacity", "nextPointsCapacityPrice"};
constexpr Power kFillSpeed{"fillSpeed", "pointsFillSpeedLv", "pointsFillSpeed", "nextPointsFillSpeedPrice"};
constexpr Power kYield{"pointsPerCrypto", "pointsPerCryptoLv", "pointsPerCrypto", "nextPointsPerCryptoPrice"};
constexpr Power kPowers[] = {kCapacity, kFillSpeed, kYield};

/// Levels count from 1. Null above the top one.
const Json* NextLevel(const Visit& visit, const Json& account, const Power& power) {
  const Json& levels = visit.content[power.name];
  // A level counted from 1 is also the index of the entry after it: level 2 reads levels[2], the
  // third.
  const size_t reached = Number(account, power.level);
  return reached < levels.size() ? &levels[reached] : nullptr;
}

int64_t Amount(const Visit& visit, const Json& account, const Power& power) {
  const Json& levels = visit.content[power.name];
  // A stored level beyond the table reads its last entry: of 5 levels, 7 gives levels[4].
  return Number(levels[std::min<size_t>(Number(account, power.level), levels.size()) - 1], "amount");
}

int64_t FillNow(const Visit& visit, const Json& account) {
  // A clock set back counts as no time. With fill 100, 30 seconds and a speed of 2 this gives 160,
  // or the capacity if that is less.
  const int64_t seconds = std::clamp<int64_t>(visit.now - Number(account, "filledAt"), 0, Form::kMostInt);
  return std::min(Number(account, "fill") + seconds * Amount(visit, account, kFillSpeed),
                  Amount(visit, account, kCapacity));
}

void SetFill(Visit& visit, int64_t fill) {
  // Both columns change together, or time already counted would be counted again.
  visit.database.Run("UPDATE accounts SET fill = ?, filledAt = ? WHERE id = ?", {fill, visit.now, visit.player});
}

}  // namespace

Json DescribePowers(const Visit& visit) {
  const Json account = visit.Account();
  Json answer = {{"nickName", account["nickName"]},
                 {"starCoins", account["starCoins"]},
                 {"currentPointsFill", FillNow(visit, account)},
                 {"pointsPerCryptoBase", visit.content[kYield.name][0]["amount"]},
                 {"mapPointsPerCryptoBonus", visit.content["mapPointsPerCryptoBonus"]}};
  for (const Power& power : kPowers) {
    const Json* next = NextLevel(visit, account, power);
    answer[power.level] = account[power.level];
    answer[power.amount] = Amount(visit, account, power);
    answer[power.nextPrice] = {{"price", next ? Number(*next, "price") : 0}, {"type", next ? Text(*next, "type") : ""}};
  }
  return answer;
}

Json UpgradePower(Visit& visit) {
  const std::string& name = visit.form.Text("boosterName");
  // Compares text, not pointers, since name is a std::string.
  const Power* power = std::ranges::find(kPowers, name, &Power::name);
  RefuseIf(power == std::end(kPowers), kBadForm);

  Json account = visit.Account();
  const Json* next = NextLevel(visit, account, *power);
  RefuseIf(!next, kTopLevel);
  if (Text(*next, "type") == "starCoin") {
    // Charge throws when the balance is short, before any level or fill is written.
    visit.Charge(Number(*next, "price"), 0);
  } else {
    // The wallet is the game's: it takes the money itself once this is accepted.
    RefuseIf(visit.form.Number("money", 0, Form::kMostLong) < Number(*next, "price"), kNotEnough);
  }

  // The time that has passed fills at the old level.
  SetFill(visit, FillNow(visit, account));
  account[power->level] = Number(account, power->level) + 1;
  // All three levels are written, so that the statement needs no column name put together at run
  // time.
  visit.database.Run(
      "UPDATE accounts SET pointsCapacityLv = ?, pointsFillSpeedLv = ?, pointsPerCryptoLv = ? WHERE id = ?",
      {Number(account, kCapacity.level), Number(account, kFillSpeed.level), Number(account, kYield.level),
       visit.player});
  // Reads the account afresh, so the answer has the new level and balance.
  return DescribePowers(visit);
}

Json ExchangeCoins(Visit& visit) {
  const Json account = visit.Account();
  const int64_t cityBonus =
      visit.form.Number("mapIndex", 0, kMostCityIndex) * Number(visit.content, "mapPointsPerCryptoBonus");
  const int64_t perCoin = std::min(Amount(visit, account, kYield) + cityBonus, Form::kMostInt);
  const int64_t fill = FillNow(visit, account);
  // The game only predicts the fill, so a report that is ahead of it gets what there is.
  const int64_t earned = std::min(visit.form.Number("coins") * perCoin, fill);
  // With 10 coins at 60 each and a fill of 500, 500 is earned and 0 stays.
  SetFill(visit, fill - earned);
  visit.Grant(earned, 0);
  return {{"starCoins", visit.Balances()["starCoins"]}, {"currentPointsFill", fill - earned}};
}

}  // namespace local_server
