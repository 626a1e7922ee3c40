#include <cmath>
#include <limits>

#include "app/stand_in_server.h"
#include "engine/core/numbers.h"
#include "framework/saves/save_manager.h"
#include "local_server/server.h"
#include "platform/http/http_client.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

/// This device's account on the server, as the game saved it.
int Account() {
  using pelmora::SaveManager;
  return SaveManager::Load(SaveManager::USER_ID, SaveManager::Default_User_Id);
}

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
  if (!StandIn(driver).Grant(Account(), currency == "brand-coins" ? whole : 0, currency == "gems" ? whole : 0)) {
    throw Failure("this device has no account on the server yet");
  }
}

/// `server maintenance on|off`, `server oldest-version N` or `server payments unknown|known`: how the game's own server
/// answers from now on. `server hold` and `server release`: whether the game's requests get an answer at all, as
/// over a connection that hangs; the driver's delivery of the answers holds them, so it works with `--server` too.
/// `server attribution`: what the last upload of this device told it of the install.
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
  } else if (what == "hold" || what == "release") {
    arguments.End();
    driver.World().Service<platform::HttpClient>().Hold(what == "hold");
  } else if (what == "grant") {
    Grant(driver, arguments);
  } else if (what == "payments") {
    const std::string_view state = arguments.Word();
    arguments.End();
    if (state != "unknown" && state != "known") throw Failure("write: server payments unknown|known");
    StandIn(driver).SetPaymentsUnknown(state == "unknown");
  } else if (what == "attribution") {
    arguments.End();
    const std::optional<local_server::Server::Attribution> uploaded = StandIn(driver).UploadedAttribution(Account());
    if (!uploaded) throw Failure("this device has no account on the server yet");
    return Json::Object{{"attribution_network", uploaded->network}, {"attribution", uploaded->text}};
  } else if (what == "wallet-sign-up") {
    arguments.End();
    if (!StandIn(driver).SignUpWallet(Account())) throw Failure("this device has no account on the server yet");
  } else {
    throw Failure(
        "write: server maintenance on|off, server oldest-version N, server payments unknown|known, server hold, server "
        "release, server grant gems|brand-coins N, server wallet-sign-up, or server attribution");
  }
  return {};
}

}  // namespace

void AddServerCommands(Driver& driver) { driver.Add("server", SetServer); }

}  // namespace drive
