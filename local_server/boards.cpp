/*
 * Builds the lists that a player reads: news, friends, two rankings and the lottery text. Rivals
 * and extra friends come from the content and are mixed with real accounts from the database, with
 * ids from ranges of their own. Both rankings share one routine, which differs only in the score
 * it ranks by. Nothing here writes to the database.
 */
#include <fmt/core.h>

#include <algorithm>

#include "local_server/paths.h"

namespace local_server {
namespace {

constexpr size_t kPlaces = 50;
constexpr size_t kWinners = 5;
constexpr int64_t kFirstRivalId = 1'000'000;
constexpr int64_t kFirstFriendId = 2'000'000;

/// The rivals and the players who have coins, best first. `score` is "starCoins" or "seasonCoins".
Json Board(const Visit& visit, const char* score) {
  // This is a copy, so the ids given below do not reach the content.
  Json entries = visit.content["rivals"];
  int64_t id = kFirstRivalId;
  for (Json& rival : entries) rival["id"] = id++;
  // Season coins count only if the row belongs to the current season; a row left from an earlier
  // one gives 0 and drops off the season board.
  for (Json& player : visit.database.Run(
           "SELECT id, nickName, avatarId, starCoins, iif(season = ?, seasonCoins, 0) AS seasonCoins FROM accounts",
           {visit.Season()})) {
    if (Number(player, score) > 0) entries.push_back(std::move(player));
  }

  std::vector<Json> places;
  for (Json& entry : entries) {
    // Whichever score is ranked goes out as `starCoins`, so both boards have the same shape. It is
    // capped at 2147483647 before the sort, so larger scores tie.
    entry["starCoins"] = std::min(Number(entry, score), Form::kMostInt);
    entry.erase("seasonCoins");
    places.push_back(std::move(entry));
  }
  // The sort is stable and rivals were added first, so a rival stands above a player with an equal
  // score.
  std::ranges::stable_sort(places, std::greater(), [](const Json& entry) { return Number(entry, "starCoins"); });
  places.resize(std::min(places.size(), kPlaces));
  return {{"BannerImage", visit.Address(Text(visit.content, "banner"))},
          {"BannerLink", visit.Address(Text(visit.content, "bannerLink"))},
          {"Items", places}};
}

/// The number in Persian digits, as the Persian texts around it are written.
std::string PersianNumber(size_t number) {
  static constexpr const char* kDigits[] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
  std::string text;
  // The text of an unsigned number holds digits alone, so the index stays within 0 to 9; 12 gives
  // "۱۲".
  for (const char digit : std::to_string(number)) text += kDigits[digit - '0'];
  return text;
}

}  // namespace

Json ListNews(Visit& visit) {
  Json list = visit.content["news"];
  for (Json& item : list) {
    for (const char* link : {"banner_wide", "banner_full", "actionLink"}) item[link] = visit.Address(Text(item, link));
  }
  return {{"newsList", list}};
}

Json ListFriends(Visit& visit) {
  // With two arguments, SQLite's min works on each row and is no aggregate. It caps the coins at
  // the largest 32-bit int.
  Json list = visit.database.Run(
      "SELECT id, nickName, min(starCoins, ?) AS starCoins, avatarId, mobile != '' AS isRegistered"
      " FROM accounts WHERE invitedBy = ? ORDER BY id",
      {Form::kMostInt, visit.player});
  // SQLite gives the comparison as 0 or 1; the list carries a JSON boolean.
  for (Json& invited : list) invited["isRegistered"] = Number(invited, "isRegistered") != 0;
  // Stand-in players who came with every player's code, so that the list is never bare on a lone device.
  int64_t id = kFirstFriendId;
  // Each entry is taken by value, since the id and the flag are written into it.
  for (Json invited : visit.content["friends"]) {
    invited["id"] = id++;
    invited["isRegistered"] = Number(invited, "isRegistered") != 0;
    list.push_back(std::move(invited));
  }
  return {{"friendsCount", list.size()}, {"friendsList", list}};
}

std::string MainRanking(Visit& visit) { return Board(visit, "starCoins").dump(); }

std::string SeasonRanking(Visit& visit) {
  Json board = Board(visit, "seasonCoins");
  board["remainingTime"] = visit.SeasonTimeLeft();
  return board.dump();
}

std::string LotteryWinners(Visit& visit) {
  const Json& rivals = visit.content["rivals"];
  std::string text = Text(visit.content, "lotteryHeading");
  const Json& prizes = visit.content["lotteryPrizes"];
  // With no rivals the loop does not run, so the remainder below never divides by zero.
  for (size_t place = 0; place < std::min(kWinners, rivals.size()); ++place) {
    // The season shifts the starting point: with 10 rivals, season 7 names entries 7, 8, 9, 0 and
    // 1.
    const std::string name = Text(rivals[(visit.Season() + place) % rivals.size()], "nickName");
    text += fmt::format("\n{}. {}", PersianNumber(place + 1), name);
    // The prize list may be shorter than the winners; the later places then show only a name.
    if (place < prizes.size()) text += fmt::format(" — {}", prizes[place].get<std::string>());
  }
  return text;
}

}  // namespace local_server
