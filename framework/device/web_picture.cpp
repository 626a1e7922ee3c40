/*
 * Download turns an address into a request, sends it through the HTTP client, and decodes the
 * answer just before the caller's callback gets it. Failures of the transfer, the server and the
 * decoder all arrive the same way, as an empty sprite with a text.
 */
#include "framework/device/web_picture.h"

#include "engine/render/sprite.h"
#include "platform/device.h"

namespace pelmora {
namespace {

WebPicture Decoded(const platform::HttpResponse& response) {
  if (!response.IsSuccess()) {
    // Status 0 means that no answer came, so the client's own text is used; a 404 gives "the
    // server answered 404".
    return {nullptr, response.status != 0 ? fmt::format("the server answered {}", response.status) : response.failure};
  }
  engine::DecodedPicture decoded = engine::DecodePicture(response.body);
  if (!decoded.picture) return {nullptr, std::move(decoded.error)};
  return {std::make_shared<const engine::Sprite>(std::move(*decoded.picture)), {}};
}

}  // namespace

std::string WebPictures::Resolve(const std::string& address) {
  if (!address.starts_with('/')) return address;
  return "https://" + Service<platform::Device>().settings.serverHost + address;
}

platform::HttpRequest WebPictures::Request(const std::string& address) {
  const platform::Settings& settings = Service<platform::Device>().settings;
  platform::HttpRequest request{.url = Resolve(address)};
  // The comparison uses the resolved address, so a full address on the game server gets the
  // certificate file as well. The closing slash matters: without it, a longer host name that
  // merely begins with serverHost would match too.
  if (request.url.starts_with("https://" + settings.serverHost + "/")) request.caFile = settings.caFile;
  return request;
}

WebPictures::RequestId WebPictures::Download(const std::string& address, Callback<const WebPicture&> onEnd) {
  return Service<platform::HttpClient>().Send(
      Request(address), {this, [onEnd](const platform::HttpResponse& response) { onEnd(Decoded(response)); }});
}

void WebPictures::Cancel(RequestId id) { Service<platform::HttpClient>().Cancel(id); }

}  // namespace pelmora
