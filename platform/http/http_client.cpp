/*
 * Keeps a list of requests under way and hands out their outcomes in the world's answers phase. In
 * normal running `Send` gives the transfer to the thread at once and `Deliver` picks it up when
 * `isDone` is set. In simulated time `Send` only notes a due frame, and `Deliver` runs the
 * transfer when that frame comes.
 */
#include "platform/http/http_client.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/scene/guard.h"
#include "engine/scene/world.h"
#include "platform/http/transfer_thread.h"

namespace platform {
namespace {

constexpr int kSimulatedFrames = engine::kFramesPerSecond / 10;
constexpr const char* kTimedOut = "Timeout was reached";

/// Frames of simulated time, rounded up.
int64_t FramesOf(int milliseconds) {
  // At 60 frames a second, 50 ms gives 3999 / 1000 = 3 frames, and 1 ms gives 1059 / 1000 = 1.
  return (static_cast<int64_t>(std::max(milliseconds, 0)) * engine::kFramesPerSecond + 999) / 1000;
}

}  // namespace

HttpClient::HttpClient(engine::World& world) : world(world) {
  world.On(engine::Phase::Answers).Add(this, &HttpClient::Deliver);
}

// Defined here because `TransferThread` is an incomplete type in the header.
HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Send(HttpRequest request, engine::Callback<const HttpResponse&> onEnd) {
  Pending sent{++lastId, std::make_shared<Transfer>(), std::move(onEnd), std::nullopt};
  sent.transfer->request = std::move(request);
  if (isSimulated) {
    // Fixed at sending, so lifting the hold later does not free this request.
    sent.isHeld = isHolding;
    const int64_t frames = isHolding ? FramesOf(sent.transfer->request.timeoutMilliseconds) : kSimulatedFrames;
    sent.dueFrame = world.clock.Frame() + frames;
  } else {
    Thread().Start(sent.transfer);
  }
  pending.push_back(std::move(sent));
  return lastId;
}

void HttpClient::Hold(bool held) {
  if (!isSimulated) throw std::logic_error("only requests in simulated time can be held");
  isHolding = held;
}

void HttpClient::Cancel(RequestId id) {
  const auto found = std::ranges::find(pending, id, &Pending::id);
  if (found == pending.end()) return;
  // The thread shares ownership of the transfer, so erasing the entry does not pull it from under
  // libcurl.
  if (thread) thread->Cancel(*found->transfer);
  pending.erase(found);
}

void HttpClient::Deliver() {
  // `newest` is read once, so a request that a callback sends waits for a later call even if it is
  // already done.
  const auto isDue = [this, newest = lastId](const Pending& each) {
    return each.id <= newest && (each.dueFrame ? *each.dueFrame <= world.clock.Frame() : each.transfer->isDone.load());
  };
  // A callback may send or cancel, so the search begins anew after each.
  while (true) {
    const auto found = std::ranges::find_if(pending, isDue);
    if (found == pending.end()) return;
    const Pending due = std::move(*found);
    // Taken out before the callback, which may change `pending` and so invalidate `found`.
    pending.erase(found);
    if (due.isHeld) {
      due.transfer->response = {.status = 0, .body = {}, .failure = kTimedOut};
    } else if (due.dueFrame) {
      const auto start = std::chrono::steady_clock::now();
      Thread().Start(due.transfer);
      due.transfer->isDone.wait(false);
      secondsWaited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    engine::Guarded([&] { due.onEnd(due.transfer->response); });
  }
}

TransferThread& HttpClient::Thread() {
  if (!thread) thread = std::make_unique<TransferThread>();
  return *thread;
}

}  // namespace platform
