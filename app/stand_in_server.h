#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/tracked.h"

namespace engine {
class World;
}
namespace local_server {
class Server;
}

namespace pelmora {

/// The stand-in game server, run inside the game when no server is set: on loopback, on the game's own calendar, and
/// sending each phone code to the handset as a text message. The device's settings are pointed at it.
class StandInServer : public engine::Tracked {
 public:
  /// Listening when it returns. `folder` keeps its accounts and certificate from run to run. With a seed, its keys
  /// and codes follow from it, so that a scripted run repeats.
  StandInServer(engine::World& world, const std::string& folder, std::optional<uint64_t> seed = std::nullopt);
  ~StandInServer();

  local_server::Server& Server() { return *server; }

 private:
  void OnAnswers();

  engine::World& world;
  std::atomic<int64_t> unixSeconds;  ///< The server's threads read the calendar only through this copy.
  std::mutex mutex;
  std::vector<std::string> messages;  ///< Waiting for the main thread.
  std::unique_ptr<local_server::Server> server;
};

}  // namespace pelmora
