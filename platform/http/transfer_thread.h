#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/http_message.h"

namespace platform {

/// One request on its way. The response belongs to the transfer thread until `isDone`.
struct Transfer {
  HttpRequest request;
  HttpResponse response;
  std::atomic<bool> isDone = false;
  std::atomic<bool> isCancelled = false;
};

/// Runs all transfers side by side, away from the frame: even reading the system's certificates takes several frames.
/// Connections are kept and used again.
class TransferThread {
 public:
  TransferThread();
  ~TransferThread();

  void Start(std::shared_ptr<Transfer> transfer);
  void Cancel(Transfer& transfer);

 private:
  void Run();

  void* multi;  ///< libcurl's set of transfers.
  std::mutex inboxMutex;
  std::vector<std::shared_ptr<Transfer>> inbox;
  std::atomic<bool> isStopping = false;
  std::thread thread;
};

}  // namespace platform
