#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json.h"

namespace pelmora {

/// An account as a store holds it: of "USER_ID", "SECRET_KEY", "REFERRAL_CODE" and "PLAYER_NAME", the values that it
/// has, each under the key that it belongs to. One that is kept aside has them at one place number beside those keys
/// (see SaveManager::SetAsideKey), so that an id stays with its key.
using KeptAccount = std::vector<std::pair<std::string_view, platform::Json>>;

/// The accounts that a store's `values` keep aside, place by place.
std::vector<KeptAccount> KeptAccounts(const platform::Json& values);

/// The account that a store's `values` play with: those of its values that are set to one.
KeptAccount AccountInPlay(const platform::Json& values);

/// Keeps each of `accounts` aside in a store's `values`, at one place number and never over another value: at a
/// place that holds part of it already and nothing else (a store that has been uploaded holds its accounts without
/// their keys), or else at the first place that holds nothing of an account. Answers false, and leaves `values` as
/// they were, when one of them finds no place.
bool KeepAccounts(platform::Json& values, const std::vector<KeptAccount>& accounts);

}  // namespace pelmora
