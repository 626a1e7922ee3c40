/*
 * Tracks missions from report to reward. A row in the missions table is made when the player
 * reports a mission, holds the time from which it may be claimed, and is marked once the reward is
 * given. A mission with a code is rewarded in the report itself; the others need a later claim.
 * The mission texts and rules come from the content, and the stored row holds only the player's
 * progress.
 */
#include <algorithm>
#include <sstream>

#include "local_server/paths.h"

namespace local_server {
namespace {

// Refusals of a report.
constexpr int kExpired = 6;
constexpr int kWrongCode = 7;
constexpr int kLocked = 8;
constexpr int kAlreadyRewarded = 9;

// Refusals of a claim.
constexpr int kAlreadyClaimed = 6;
constexpr int kStillChecking = 7;
constexpr int kNotReported = 9;

// The values of `prizeType` in the content.
enum PrizeType { kMoney = 1, kStarCoins = 2, kGems = 3 };
constexpr int64_t kWalletSignUp = 1;  ///< The mission type of signing up on the Vantrel wallet.
// The values of `checkState`, sent to the game as numbers.
enum CheckState { kOpen = 0, kChecking = 1, kChecked = 2 };

/// How far a player is with a mission.
struct Progress {
  bool reported = false;
  bool claimed = false;
  int64_t wait = 0;  ///< Seconds until the reward may be claimed.
};

// The id comes as text, since required missions are listed in one. The column is an integer, so
// SQLite compares '12' as 12.
Progress ProgressOf(const Visit& visit, const std::string& id) {
  const Json row =
      visit.database.Row("SELECT readyAt, claimed FROM missions WHERE account = ? AND mission = ?", {visit.player, id});
  // No row means not reported; all the defaults then apply.
  if (row.is_null()) return {};
  return {true, Number(row, "claimed") != 0, std::max<int64_t>(Number(row, "readyAt") - visit.now, 0)};
}

Progress ProgressWith(const Visit& visit, const Json& mission) { return ProgressOf(visit, mission["id"].dump()); }

/// A mission with `days` is open for that long after the player's registration.
int64_t TimeLeft(const Visit& visit, const Json& mission) {
  // 0 stands both for no limit and for time run out, so a caller that must tell them apart looks
  // at `days` as well.
  if (Number(mission, "days") == 0) return 0;
  return std::max<int64_t>(Number(visit.Account(), "createdAt") + Number(mission, "days") * kDay - visit.now, 0);
}

// A reported mission no longer expires: if the report came in time, the reward can still be
// claimed after the deadline.
bool IsExpired(const Visit& visit, const Json& mission) {
  return Number(mission, "days") != 0 && TimeLeft(visit, mission) == 0 && !ProgressWith(visit, mission).reported;
}

bool IsUnlocked(const Visit& visit, const Json& mission) {
  // "mobile/4" asks for a confirmed number and for mission 4 to be claimed; a mere report is not
  // enough. An empty text has no parts and leaves the mission unlocked.
  std::istringstream needs(Text(mission, "requiredMissionIds"));
  for (std::string need; std::getline(needs, need, '/');) {
    const bool met = need == "mobile" ? !Text(visit.Account(), "mobile").empty() : ProgressOf(visit, need).claimed;
    if (!met) return false;
  }
  return true;
}

/// Money is the game's to add; the server keeps the other two.
void Reward(Visit& visit, const Json& mission) {
  const int64_t type = Number(mission, "prizeType");
  const int64_t amount = Number(mission, "prizeAmount");
  visit.Grant(type == kStarCoins ? amount : 0, type == kGems ? amount : 0);
  visit.database.Run("UPDATE missions SET claimed = 1 WHERE account = ? AND mission = ?",
                     {visit.player, Number(mission, "id")});
}

Json Status(const Visit& visit, const Json& mission) {
  // Progress is read anew, since the caller may just have given the reward.
  const Progress progress = ProgressWith(visit, mission);
  const bool paidInMoney = progress.claimed && Number(mission, "prizeType") == kMoney;
  Json answer = visit.Balances();
  answer["timeToCheck"] = progress.wait;
  // The game sends its own money and gets the sum back: 500 with a prize of 200 gives 700. The
  // upper limit leaves room for the largest prize the content allows, so the sum cannot overflow.
  answer["money"] = visit.form.Number("money", 0, Form::kMostLong - Form::kMostInt) +
                    (paidInMoney ? Number(mission, "prizeAmount") : 0);
  return answer;
}

const Json& NamedMission(const Visit& visit) {
  return Find(visit.content["missions"], "id", visit.form.Number("missionId"));
}

}  // namespace

Json ListMissions(Visit& visit) {
  Json list = visit.content["missions"];
  for (Json& mission : list) {
    const Progress progress = ProgressWith(visit, mission);
    mission["checkState"] = !progress.reported ? kOpen : progress.wait > 0 ? kChecking : kChecked;
    mission["isClaimed"] = progress.claimed;
    mission["claimTimeRemaining"] = progress.wait;
    mission["isExpired"] = IsExpired(visit, mission);
    // Once reported, the deadline no longer matters and is sent as 0.
    mission["remainingTime"] = progress.reported ? 0 : TimeLeft(visit, mission);
    mission["hasCodeValidation"] = !Text(mission, "code").empty();
    mission["icon"] = visit.Address(Text(mission, "icon"));
    // The wallet mission leads to this player's own sign-up page.
    mission["actionLink"] = Number(mission, "missionType") == kWalletSignUp
                                ? visit.Address("SignUp.html?token=" + Text(visit.Account(), "signUpToken"))
                                : visit.Address(Text(mission, "actionLink"));
    // The game learns only that a code is needed. This has to follow `hasCodeValidation`, which is
    // worked out from the same field.
    mission.erase("code");
  }
  return {{"missionsList", list}};
}

Json FinishMission(Visit& visit) {
  const Json& mission = NamedMission(visit);
  const std::string code = Text(mission, "code");
  RefuseIf(ProgressWith(visit, mission).claimed, kAlreadyRewarded);
  RefuseIf(IsExpired(visit, mission), kExpired);
  RefuseIf(!IsUnlocked(visit, mission), kLocked);
  // The form's code is read only if the mission has one, so other reports may leave the field out.
  RefuseIf(!code.empty() && visit.form.Text("code") != code, kWrongCode);

  const int64_t readyAt = visit.now + (code.empty() ? Number(mission, "checkSeconds") : 0);
  // A repeated report keeps the first row. With `checkSeconds` 60, a report at 1000 and another at
  // 1030 still end at 1060, so asking again does not restart the wait.
  visit.database.Run("INSERT OR IGNORE INTO missions VALUES (?, ?, ?, 0)",
                     {visit.player, Number(mission, "id"), readyAt});
  if (!code.empty()) Reward(visit, mission);
  return Status(visit, mission);
}

Json ClaimMission(Visit& visit) {
  const Json& mission = NamedMission(visit);
  const Progress progress = ProgressWith(visit, mission);
  RefuseIf(!progress.reported, kNotReported);
  RefuseIf(progress.claimed, kAlreadyClaimed);
  // A claim that comes too early changes nothing and can be sent again once the wait is over.
  RefuseIf(progress.wait > 0, kStillChecking);
  Reward(visit, mission);
  return Status(visit, mission);
}

}  // namespace local_server
