/*
 * Reads and writes accounts in a store's JSON, either under the plain keys or at numbered places
 * from 1 to kMostSetAside. KeptAccounts and AccountInPlay collect the values that are present, and
 * KeepAccounts writes accounts back through PlaceFor, which judges each place by AtPlace.
 */
#include "framework/shell/kept_accounts.h"

#include <algorithm>
#include <optional>

#include "framework/saves/save_manager.h"

namespace pelmora {
namespace {

using Key = SaveManager::Key;
using platform::Json;

constexpr Key kAccountKeys[] = {SaveManager::USER_ID, SaveManager::SECRET_KEY, SaveManager::ReferralCode,
                                SaveManager::PLAYER_NAME};

/// What a place beside the account's keys holds of one account.
enum class Holds { Nothing, PartOfIt, Another };

// One value that differs, or that `account` lacks, makes the place Another, even if the rest
// match. Null counts as not held.
Holds AtPlace(const Json& values, int nth, const KeptAccount& account) {
  bool some = false;
  for (const Key key : kAccountKeys) {
    const Json* held = values.Find(SaveManager::SetAsideKey(key, nth));
    if (!held || held->IsNull()) continue;
    const auto own = std::ranges::find(account, key, &KeptAccount::value_type::first);
    if (own == account.end() || own->second != *held) return Holds::Another;
    some = true;
  }
  return some ? Holds::PartOfIt : Holds::Nothing;
}

// A place with part of the account wins over an earlier free one, so the search goes on after
// finding a free place. With place 1 taken by another, 2 free and 3 holding this id, the answer is
// 3; without that match it is 2.
std::optional<int> PlaceFor(const Json& values, const KeptAccount& account) {
  std::optional<int> free;
  for (int nth = 1; nth <= SaveManager::kMostSetAside; ++nth) {
    const Holds holds = AtPlace(values, nth, account);
    if (holds == Holds::PartOfIt) return nth;
    if (holds == Holds::Nothing && !free) free = nth;
  }
  return free;
}

/// Whether `value` under the account's `key` stands for no account, as a player has before registering.
bool IsUnsetAccountValue(std::string_view key, const Json& value) {
  if (value.IsNull()) return true;
  if (key == SaveManager::USER_ID) return value == Json(SaveManager::Default_User_Id);
  if (key == SaveManager::SECRET_KEY) return value == Json(SaveManager::Default_Secret_Key);
  return value == Json("");
}

}  // namespace

std::vector<KeptAccount> KeptAccounts(const Json& values) {
  std::vector<KeptAccount> accounts;
  for (int nth = 1; nth <= SaveManager::kMostSetAside; ++nth) {
    KeptAccount account;
    for (const Key key : kAccountKeys) {
      const Json* kept = values.Find(SaveManager::SetAsideKey(key, nth));
      if (kept && !kept->IsNull()) account.emplace_back(key, *kept);
    }
    // Empty places are skipped, so an index in the result is not a place number.
    if (!account.empty()) accounts.push_back(std::move(account));
  }
  return accounts;
}

KeptAccount AccountInPlay(const Json& values) {
  KeptAccount account;
  for (const Key key : kAccountKeys) {
    const Json* held = values.Find(key);
    if (held && !IsUnsetAccountValue(key, *held)) account.emplace_back(key, *held);
  }
  return account;
}

bool KeepAccounts(Json& values, const std::vector<KeptAccount>& accounts) {
  // Working on a copy lets a failure leave `values` untouched, and lets each account see the
  // places that earlier ones in the list have just taken.
  Json kept = values;
  for (const KeptAccount& account : accounts) {
    if (account.empty()) continue;
    const std::optional<int> place = PlaceFor(kept, account);
    if (!place) return false;
    for (const auto& [key, value] : account) kept.Set(SaveManager::SetAsideKey(key, *place), value);
  }
  values = std::move(kept);
  return true;
}

}  // namespace pelmora
