/*
 * Ties a phone number to an account by a code sent to that number, or uses the number to recover
 * an older account. The first request checks the number and stores a digest of the code; the
 * second compares the player's entry with it. Each account has at most one pending code, and its
 * row also carries the count of wrong guesses. Success either confirms the number or switches the
 * visit to the account that owns it.
 */
#include "local_server/paths.h"
#include "local_server/secrets.h"

namespace local_server {
namespace {

// Refusals of a number.
constexpr int kHasAnotherNumber = 6;
constexpr int kWait = 7;
constexpr int kNumberInUse = 10;
constexpr int kInvalidNumber = 11;
constexpr int kNothingToRecover = 15;

// Refusals of a code.
constexpr int kTakenMeanwhile = 5;
constexpr int kExpired = 7;
constexpr int kWrongCode = 9;
constexpr int kLockedOut = 13;

constexpr int kCodeLength = 5;
constexpr int kMostMisses = 5;
// Times are in seconds and count from the moment the latest code was sent.
constexpr int64_t kResendWait = 120;
constexpr int64_t kCodeLife = 600;
constexpr int64_t kLockOut = 3 * kDay;

bool IsMobileNumber(const std::string& text) {
  // Eleven ASCII digits starting with 09; spaces, a country prefix or Persian digits are refused.
  return text.size() == 11 && text.starts_with("09") && text.find_first_not_of("0123456789") == text.npos;
}

Json OwnerOf(const Visit& visit, const std::string& mobile) {
  return visit.database.Row("SELECT id, playerFullData != '' AS hasSave FROM accounts WHERE mobile = ?", {mobile});
}

Json SentCode(const Visit& visit) {
  return visit.database.Row("SELECT * FROM codes WHERE account = ?", {visit.player});
}

/// Misses carry over to a new code, or asking again would buy more guesses.
int64_t MissesSoFar(const Visit& visit, const Json& sent) {
  // After five misses the count stays in force until three days after the last code was sent, then
  // reads as 0 again.
  return sent.is_null() || visit.now >= Number(sent, "sentAt") + kLockOut ? 0 : Number(sent, "misses");
}

void Confirm(Visit& visit, const Json& sent) {
  // Checked again because another account may have confirmed the number since the code was sent.
  RefuseIf(!OwnerOf(visit, Text(sent, "mobile")).is_null(), kTakenMeanwhile);
  visit.database.Run("UPDATE accounts SET mobile = ?, gender = ?, age = ? WHERE id = ?",
                     {Text(sent, "mobile"), Number(sent, "gender"), Number(sent, "age"), visit.player});
  // An `invitedBy` of 0 means no inviter. Otherwise both sides get the same reward in star coins.
  if (const int64_t inviter = Number(visit.Account(), "invitedBy")) {
    const int64_t reward = Number(visit.content, "referralReward");
    visit.Grant(reward, 0);
    visit.GrantTo(inviter, reward, 0);
  }
}

}  // namespace

Json EnterMobileNumber(Visit& visit) {
  const std::string& mobile = visit.form.Text("mobile");
  const int64_t gender = visit.form.Number("gender", 0, 1);
  const int64_t age = visit.form.Number("age", 1);
  const int64_t recover = visit.form.Number("recover", 0, 1);
  RefuseIf(!IsMobileNumber(mobile), kInvalidNumber);

  const std::string confirmed = Text(visit.Account(), "mobile");
  // The number is already confirmed, so no code is needed and only the other details change.
  if (confirmed == mobile) {
    visit.database.Run("UPDATE accounts SET gender = ?, age = ? WHERE id = ?", {gender, age, visit.player});
    return {{"remainingTime", 0}};
  }
  RefuseIf(!confirmed.empty(), kHasAnotherNumber);

  const Json owner = OwnerOf(visit, mobile);
  // The two modes want opposite things: confirming needs a number without an owner, recovering
  // needs an owner with a stored save.
  RefuseIf(!recover && !owner.is_null(), kNumberInUse);
  RefuseIf(recover && (owner.is_null() || !Number(owner, "hasSave")), kNothingToRecover);

  const Json sent = SentCode(visit);
  const int64_t misses = MissesSoFar(visit, sent);
  RefuseIf(misses >= kMostMisses, kWait);
  // A mistyped number may be put right at once.
  RefuseIf(!sent.is_null() && sent["mobile"] == mobile && visit.now < Number(sent, "sentAt") + kResendWait, kWait);

  const std::string code = visit.draws.Text(kCodeLength, "0123456789");
  // The account is the key, so the new row replaces the old and the earlier code stops working.
  // The values follow the column order of the table.
  visit.database.Run("REPLACE INTO codes VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {visit.player, mobile, gender, age, recover, Digest(code), visit.now, misses});
  if (visit.options.sendCode) visit.options.sendCode(mobile, code);
  return {{"remainingTime", kResendWait}};
}

Json EnterAuthCode(Visit& visit) {
  const int64_t recover = visit.form.Number("recover", 0, 1);
  const Json sent = SentCode(visit);
  // A code sent for confirming cannot be used for recovering, nor the other way round. No miss is
  // counted here.
  RefuseIf(sent.is_null() || Number(sent, "recover") != recover, kWrongCode);
  RefuseIf(MissesSoFar(visit, sent) >= kMostMisses, kLockedOut);
  RefuseIf(visit.now >= Number(sent, "sentAt") + kCodeLife, kExpired);
  if (Digest(visit.form.Text("authCode")) != Text(sent, "digest")) {
    visit.database.Run("UPDATE codes SET misses = misses + 1 WHERE account = ?", {visit.player});
    // Throwing a refusal would undo the count just written. Setting this instead lets the miss be
    // kept while the player is still refused.
    visit.refusalAfterCommit = kWrongCode;
    return Json::object();
  }
  // A code works once. The row is keyed by the account that asked, so it has to go before
  // `visit.player` changes.
  visit.database.Run("DELETE FROM codes WHERE account = ?", {visit.player});

  if (recover) {
    // From here on the visit belongs to the recovered account, so the description, the money and
    // the new key are that account's.
    visit.player = Number(OwnerOf(visit, Text(sent, "mobile")), "id");
  } else {
    Confirm(visit, sent);
  }
  const Json account = visit.Account();
  Json answer = DescribeAccount(visit);
  answer["playerId"] = visit.player;
  answer["money"] = account["money"];
  const std::string key = recover ? visit.IssueKey() : visit.form.Text("secretKey");
  answer["secretKey"] = key;
  // The recovered save gets the newly issued key. A plain confirmation sends no save, as the
  // player stays on the same account.
  answer["playerFullData"] = recover ? WithKey(Text(account, "playerFullData"), key) : "";
  return answer;
}

}  // namespace local_server
