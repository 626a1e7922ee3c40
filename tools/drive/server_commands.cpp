#include "app/stand_in_server.h"
#include "engine/core/numbers.h"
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

/// `server maintenance on|off`, or `server oldest-version N`: how the game's own server answers from now on.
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
  } else {
    throw Failure("write: server maintenance on|off, or server oldest-version N");
  }
  return {};
}

}  // namespace

void AddServerCommands(Driver& driver) { driver.Add("server", SetServer); }

}  // namespace drive
