#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/callback.h"
#include "platform/http/http_message.h"

namespace engine {
class World;
}

namespace platform {

struct Transfer;
class TransferThread;

/// Sends HTTPS requests, and hands each one's outcome to its callback in a later frame. It is a service of the world.
class HttpClient : public engine::Tracked {
 public:
  using RequestId = int64_t;

  explicit HttpClient(engine::World& world);
  ~HttpClient();

  RequestId Send(HttpRequest request, engine::Callback<const HttpResponse&> onEnd);

  /// Its callback is never called. The server may have acted on it all the same.
  void Cancel(RequestId id);

  /// For runs that must repeat exactly. From now on requests reach the server one at a time, and each ends 0.1 s of the
  /// world's real time after it was sent: that frame waits for the server however long it takes.
  void UseSimulatedTime() { isSimulated = true; }

  /// In simulated time only, for a connection that hangs: while held, requests reach no server, and each ends in
  /// failure once its own timeout has passed, as a hung connection's does. Requests sent after the hold is lifted go
  /// through again; those sent while it lasted hang on until their timeout.
  void Hold(bool held);

  /// In simulated time, the seconds of the wall clock that frames have stood waiting for the server so far. A device's
  /// frames never wait (the transfer runs beside them), so a meter of the game's own frame times leaves this out.
  double SecondsWaitedForServer() const { return secondsWaited; }

 private:
  struct Pending {
    RequestId id;
    std::shared_ptr<Transfer> transfer;
    engine::Callback<const HttpResponse&> onEnd;
    std::optional<int64_t> dueFrame;  ///< Only in simulated time.
    bool isHeld = false;              ///< It never reaches the server.
  };

  void Deliver();
  TransferThread& Thread();

  engine::World& world;
  std::unique_ptr<TransferThread> thread;  ///< Made by the first request.
  std::vector<Pending> pending;
  RequestId lastId = 0;
  bool isSimulated = false;
  bool isHolding = false;
  double secondsWaited = 0;
};

}  // namespace platform
