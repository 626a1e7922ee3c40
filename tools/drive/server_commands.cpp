#include <cmath>
#include <limits>

#include "app/stand_in_server.h"
#include "engine/core/numbers.h"
#include "framework/saves/save_manager.h"
#include "local_server/server.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

local_server::Server& StandIn(Driver& driver) {
  auto* server = driver.World().TryService<pelmora::StandInServer>();
  if (!server) throw Failure("the game talks to a server of its own (--server), which the driver cannot set");
  return server->Server();
}

/// `server grant gems|brand-coins N`: the account of this device is given that much on the server, which the game
/// learns from the server's next answer.
void Grant(Driver& driver, Arguments& arguments) {
  const std::string_view currency = arguments.Word();
  const double amount = arguments.Number();
  arguments.End();
  if (currency != "gems" && currency != "brand-coins") throw Failure("write: server grant gems|brand-coins N");
  if (amount < 0 || amount > std::numeric_limits<int>::max() || amount != std::floor(amount)) {
    throw Failure("the amount must be a whole number from 0 to 2147483647");
  }
  const int64_t whole = static_cast<int64_t>(amount);
  using pelmora::SaveManager;
  const int account = SaveManager::Load(SaveManager::USER_ID, SaveManager::Default_User_Id);
  if (!StandIn(driver).Grant(account, currency == "brand-coins" ? whole : 0, currency == "gems" ? whole : 0)) {
    throw Failure("this device has no account on the server yet");
  }
}

/// `server maintenance on|off`, `server oldest-version N` or `server payments unknown|known`: how the game's own server
/// answers from now on.
Json SetServer(Driver& driver, Arguments& arguments) {
  const std::string_view what = arguments.Word();
  if (what == "maintenance") {
    const std::string_view state = arguments.Word();
    arguments.End();
    if (state != "on" && state != "off") throw Failure("write: server maintenance on|off");
    StandIn(driver).SetMaintenance(state == "on");
  } else if (what == "oldest-version") {
    const double version = arguments.Number();
    arguments.End();
    StandIn(driver).SetOldestVersion(engine::Saturate<int>(version));
  } else if (what == "grant") {
    Grant(driver, arguments);
  } else if (what == "payments") {
    const std::string_view state = arguments.Word();
    arguments.End();
    if (state != "unknown" && state != "known") throw Failure("write: server payments unknown|known");
    StandIn(driver).SetPaymentsUnknown(state == "unknown");
  } else if (what == "wallet-sign-up") {
    arguments.End();
    using pelmora::SaveManager;
    const int account = SaveManager::Load(SaveManager::USER_ID, SaveManager::Default_User_Id);
    if (!StandIn(driver).SignUpWallet(account)) throw Failure("this device has no account on the server yet");
  } else {
    throw Failure(
        "write: server maintenance on|off, server oldest-version N, server payments unknown|known, server grant "
        "gems|brand-coins N, or server wallet-sign-up");
  }
  return {};
}

}  // namespace

void AddServerCommands(Driver& driver) { driver.Add("server", SetServer); }

}  // namespace drive
