#include "platform/http/http_client.h"

#include <algorithm>

#include "engine/scene/guard.h"
#include "engine/scene/world.h"
#include "platform/http/transfer_thread.h"

namespace platform {
namespace {

constexpr int kSimulatedFrames = engine::kFramesPerSecond / 10;

}  // namespace

HttpClient::HttpClient(engine::World& world) : world(world) {
  world.On(engine::Phase::Answers).Add(this, &HttpClient::Deliver);
}

HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Send(HttpRequest request, engine::Callback<const HttpResponse&> onEnd) {
  Pending sent{++lastId, std::make_shared<Transfer>(), std::move(onEnd), std::nullopt};
  sent.transfer->request = std::move(request);
  if (isSimulated) {
    sent.dueFrame = world.clock.Frame() + kSimulatedFrames;
  } else {
    Thread().Start(sent.transfer);
  }
  pending.push_back(std::move(sent));
  return lastId;
}

void HttpClient::Cancel(RequestId id) {
  const auto found = std::ranges::find(pending, id, &Pending::id);
  if (found == pending.end()) return;
  if (thread) thread->Cancel(*found->transfer);
  pending.erase(found);
}

void HttpClient::Deliver() {
  const auto isDue = [this, newest = lastId](const Pending& each) {
    return each.id <= newest && (each.dueFrame ? *each.dueFrame <= world.clock.Frame() : each.transfer->isDone.load());
  };
  // A callback may send or cancel, so the search begins anew after each.
  while (true) {
    const auto found = std::ranges::find_if(pending, isDue);
    if (found == pending.end()) return;
    const Pending due = std::move(*found);
    pending.erase(found);
    if (due.dueFrame) {
      Thread().Start(due.transfer);
      due.transfer->isDone.wait(false);
    }
    engine::Guarded([&] { due.onEnd(due.transfer->response); });
  }
}

TransferThread& HttpClient::Thread() {
  if (!thread) thread = std::make_unique<TransferThread>();
  return *thread;
}

}  // namespace platform
