/*
 * Sends the game's HTTP requests and turns the end of each into a call of its answer callback, its
 * error callback, or both if the answer callback throws. The public functions build the address
 * and pass it to a single Requests object, which outlives scenes and so can hold what is still
 * under way. Its end handler goes through HandOver, which decides whether the answer was of use.
 * Requests sent as cancellable also stay in a map until they end, and cancelling drops them from
 * it before telling the subscribers.
 */
#include "online/server/network_connection_system.h"

#include <map>

#include "engine/scene/guard.h"
#include "platform/device.h"
#include "platform/http/http_client.h"

namespace pelmora {
namespace {

using OnAnswer = NetworkConnectionSystem::OnAnswer;

// A code missing from the table becomes "Status", so a 418 is logged as "Status 418" where a 404
// reads "NotFound 404".
std::string_view StatusName(int status) {
  static const std::map<int, std::string_view> kNames = {
      {400, "BadRequest"},         {401, "Unauthorized"},    {403, "Forbidden"},           {404, "NotFound"},
      {408, "RequestTimeout"},     {429, "TooManyRequests"}, {500, "InternalServerError"}, {502, "BadGateway"},
      {503, "ServiceUnavailable"}, {504, "GatewayTimeout"}};
  const auto name = kNames.find(status);
  return name == kNames.end() ? "Status" : name->second;
}

/// Whether there was an answer, and its callback could use it.
bool HandOver(const std::string& path, const platform::HttpResponse& response, const OnAnswer& onAnswer) {
  bool wasUsed = false;
  if (response.IsSuccess()) {
    engine::Guarded([&] {
      onAnswer(response.body);
      // Reached only when the callback has returned. If it throws, the flag stays false and Send
      // goes on to call onError.
      wasUsed = true;
    });
  } else if (response.status != 0) {
    log::Error(" {} = {} {}", path, StatusName(response.status), response.status);
  } else {
    // Status 0 means that no HTTP answer came, so the failure text is all there is to log.
    log::Warning("{}: {}", path, response.failure);
  }
  return wasUsed;
}

/// The requests of one game. They outlast scenes.
class Requests : public Tracked {
 public:
  void Send(std::string path, std::string url, std::optional<platform::Form> form, Callback<> onError,
            OnAnswer onAnswer, bool canBeCanceled) {
    // The end handler needs a key before the client has given out its id, hence a number of our
    // own.
    const int64_t number = ++sentCount;
    const auto onEnd = [this, number, path, onError, onAnswer](const platform::HttpResponse& response) {
      // Erased before the callbacks run, so that they no longer find this request cancellable. For
      // a request that never was, this does nothing.
      cancellable.erase(number);
      if (!HandOver(path, response, onAnswer)) onError();
    };
    const std::string& caFile = Service<platform::Device>().settings.caFile;
    const auto id = Service<platform::HttpClient>().Send({std::move(url), std::move(form), caFile}, {this, onEnd});
    if (canBeCanceled) cancellable[number] = id;
  }

  void CancelAll() {
    // Without this return, cancelling nothing would still raise the event.
    if (cancellable.empty()) return;
    // Emptied first, so that a request sent by a handler of the event can be cancelled in its turn.
    for (const auto& [number, id] : std::exchange(cancellable, {})) Service<platform::HttpClient>().Cancel(id);
    OnCanceled.Raise();
  }

  bool HasCancellable() const { return !cancellable.empty(); }

  Event<> OnCanceled;

 private:
  std::map<int64_t, platform::HttpClient::RequestId> cancellable;
  int64_t sentCount = 0;
};

}  // namespace

std::string NetworkConnectionSystem::Domain() {
  // The closing slash is needed: the header's addresses are appended to this text as they are.
  return "https://" + Service<platform::Device>().settings.serverHost + "/Games/Pelmora/";
}

void NetworkConnectionSystem::ConnectToApi(Path url, platform::Form forms, Callback<> onErrorAction,
                                           OnAnswer oConnectAction, bool canBeCanceled) {
  const std::string path(url);
  Service<Requests>().Send(path, BaseAPI_Address() + path, std::move(forms), onErrorAction, oConnectAction,
                           canBeCanceled);
}

void NetworkConnectionSystem::ConnectToApi(Path url, Callback<> onErrorAction, OnAnswer oConnectAction,
                                           bool canBeCanceled) {
  // The missing form is what marks the request as a plain read.
  const std::string path(url);
  Service<Requests>().Send(path, BaseAPI_Address() + path, std::nullopt, onErrorAction, oConnectAction, canBeCanceled);
}

void NetworkConnectionSystem::ConnectDirectToApi(std::string url, Callback<> onErrorAction, OnAnswer oConnectAction,
                                                 bool canBeCanceled) {
  // The full address doubles as the name under which the request is logged.
  Service<Requests>().Send(url, url, std::nullopt, onErrorAction, oConnectAction, canBeCanceled);
}

void NetworkConnectionSystem::CanceledConnectToApi() { Service<Requests>().CancelAll(); }

Event<>& NetworkConnectionSystem::OnCanceledConnection() { return Service<Requests>().OnCanceled; }

bool NetworkConnectionSystem::Cancelable() { return Service<Requests>().HasCancellable(); }

}  // namespace pelmora
