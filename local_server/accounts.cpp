/*
 * Answers the requests that create, describe and change an account, and serves the sign-up pages.
 * Registration and login both end in one description of the account, built from its database row,
 * the content and the player's powers. That description reads `visit.player`, so a handler that
 * makes or switches an account sets it first. Refusals leave as exceptions, and an edit is written
 * only after its checks have passed.
 */
#include <fmt/core.h>

#include "local_server/content.h"
#include "local_server/paths.h"
#include "local_server/secrets.h"

namespace local_server {
namespace {

constexpr int kNoSuchReferralCode = 5;
constexpr int kAlreadyReferred = 6;
constexpr int kNameTooShort = 11;
constexpr int kNameTooLong = 12;

constexpr int kShortestName = 3;
constexpr int kLongestName = 20;

/// In UTF-16 units, as the game counts.
int NameLength(const std::string& name) {
  // Only lead bytes count. One of 0xF0 or more starts a four-byte character, which takes a
  // surrogate pair, so "aé" gives 2 and "a" with an emoji of four bytes gives 3.
  int units = 0;
  for (const unsigned char byte : name) {
    const bool continues = (byte & 0xC0) == 0x80;
    if (!continues) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

/// Without the characters that are easily taken for one another.
std::string UnusedReferralCode(Visit& visit) {
  // Six places of 32 characters give about a billion codes, so a second draw is rare. The column
  // is UNIQUE, and a taken code would make the insert throw.
  while (true) {
    const std::string code = visit.draws.Text(6, "ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    if (visit.database.Row("SELECT 1 FROM accounts WHERE referralCode = ?", {code}).is_null()) return code;
  }
}

Json Entered(const Visit& visit, const std::string& key) {
  Json answer = DescribeAccount(visit);
  answer["userId"] = visit.player;
  answer["secretkey"] = key;
  return answer;
}

}  // namespace

Json DescribeAccount(const Visit& visit) {
  const Json account = visit.Account();
  // The powers come first, so an account field of the same name would overwrite theirs.
  Json answer = DescribePowers(visit);
  for (const char* field :
       {"referralCode", "avatarId", "activeSkin", "gem", "vtRegistered", "mobile", "gender", "age"}) {
    answer[field] = account[field];
  }
  const int confirmed = Text(account, "mobile").empty() ? 0 : 1;
  answer["authDone"] = confirmed;
  answer["mobileState"] = confirmed;
  answer["regionState"] = 0;
  answer["kycCompleted"] = account["vtRegistered"];
  answer["referralReward"] = visit.content["referralReward"];
  answer["vtRegisterLink"] = visit.Address("SignUp.html?token=" + Text(account, "signUpToken"));
  return answer;
}

Json Register(Visit& visit) {
  // ?3 stands twice, so the registration and the filling both start at `visit.now`. The fill
  // starts at the amount of the first capacity level.
  const Json made = visit.database.Row(
      "INSERT INTO accounts (referralCode, signUpToken, createdAt, filledAt, money, gem, fill)"
      " VALUES (?1, ?2, ?3, ?3, ?4, ?5, ?6) RETURNING id",
      {UnusedReferralCode(visit), visit.draws.Text(32), visit.now, visit.form.Number("money"),
       Number(visit.content, "startingGems"), Number(visit.content["capacity"][0], "amount")});
  visit.player = Number(made, "id");
  // The default name holds the id, which exists only once the row is in: account 12 becomes
  // "Player12".
  visit.database.Run("UPDATE accounts SET nickName = 'Player' || id WHERE id = ?", {visit.player});
  return Entered(visit, visit.IssueKey());
}

Json Login(Visit& visit) { return Entered(visit, visit.form.Text("secretKey")); }

Json Upload(Visit& visit) {
  const Form& form = visit.form;
  // The save goes through WithoutKey before it is stored; account recovery puts a new key in with
  // WithKey. Money may be negative here, unlike at registration, and an `activeSkin` of -1 is
  // accepted.
  visit.database.Run(
      "UPDATE accounts SET playerFullData = ?, money = ?, avatarId = ?, activeSkin = ?, attributionNetwork = ?,"
      " attribution = ? WHERE id = ?",
      {WithoutKey(form.Text("playerFullData"), form.Text("secretKey")),
       form.Number("money", -Form::kMostLong, Form::kMostLong), form.Number("avatarId"), form.Number("activeSkin", -1),
       form.Text("attribution_network"), form.Text("attribution"), visit.player});
  return Login(visit);
}

Json EditProfile(Visit& visit) {
  const std::string& name = visit.form.Text("nickName");
  RefuseIf(NameLength(name) < kShortestName, kNameTooShort);
  RefuseIf(NameLength(name) > kLongestName, kNameTooLong);
  visit.database.Run("UPDATE accounts SET nickName = ?, avatarId = ? WHERE id = ?",
                     {name, visit.form.Number("avatarId"), visit.player});
  return Json::object();
}

Json EnterReferralCode(Visit& visit) {
  // Trimmed and in upper case, " abc234 " finds ABC234. The player's own code finds nobody and is
  // refused as unknown.
  const Json inviter = visit.database.Row("SELECT id FROM accounts WHERE referralCode = upper(trim(?)) AND id != ?",
                                          {visit.form.Text("referralCode"), visit.player});
  RefuseIf(inviter.is_null(), kNoSuchReferralCode);
  // The conditions sit in the update itself, so a null row means that nothing changed: the player
  // has an inviter already or has confirmed a number. The reward is paid when the number is
  // confirmed, so a later inviter would never get one.
  const Json referred = visit.database.Row(
      "UPDATE accounts SET invitedBy = ? WHERE id = ? AND invitedBy = 0 AND mobile = '' RETURNING id",
      {Number(inviter, "id"), visit.player});
  RefuseIf(referred.is_null(), kAlreadyReferred);
  return Json::object();
}

Json CheckSignUp(Visit& visit) {
  return visit.database.Row(
      "SELECT mobile != '' AS response, vtRegistered, vtRegistered AS kycCompleted FROM accounts WHERE id = ?",
      {visit.player});
}

std::string SignUpPage(Visit& visit) {
  const Json account = visit.database.Row("SELECT signUpToken, vtRegistered FROM accounts WHERE signUpToken = ?",
                                          {visit.form.Text("token")});
  RefuseIf(account.is_null(), kUnknownPlayer);
  const bool done = Number(account, "vtRegistered") != 0;
  // The page is a format string: {token} is filled in, and any other brace in the HTML must be
  // doubled or formatting throws.
  const std::string page = ReadFile(visit.options.contentFolder + (done ? "/signed_up.html" : "/sign_up.html"));
  return fmt::format(fmt::runtime(page), fmt::arg("token", Text(account, "signUpToken")));
}

std::string SignUp(Visit& visit) {
  // An unknown token updates no row, and SignUpPage then refuses it. The update has to come first
  // for the page to show the finished state.
  visit.database.Run("UPDATE accounts SET vtRegistered = 1 WHERE signUpToken = ?", {visit.form.Text("token")});
  return SignUpPage(visit);
}

}  // namespace local_server
