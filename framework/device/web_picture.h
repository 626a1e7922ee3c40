#pragma once

#include <memory>
#include <string>

#include "framework/vocabulary.h"
#include "platform/http/http_client.h"

namespace engine {
class Sprite;
}

namespace pelmora {

/// A picture fetched from the web, or why there is none.
struct WebPicture {
  std::shared_ptr<const engine::Sprite> sprite;  ///< Empty on failure.
  std::string error;
};

/// Fetches the PNG and JPEG pictures that the interface shows from the web: banners, news, missions, rankings. The
/// transfer runs away from the frame, and each answer comes in a later frame. It is a service of the world.
class WebPictures : public Tracked {
 public:
  using RequestId = platform::HttpClient::RequestId;

  /// The callback is not called once its owner is gone, nor after Cancel.
  RequestId Download(const std::string& address, Callback<const WebPicture&> onEnd);
  void Cancel(RequestId id);

  /// The address that is sent: one that begins with "/" lies on the game server.
  static std::string Resolve(const std::string& address);

  /// A read of any file on the web, a film as well as a picture. The game server may have a certificate of its own;
  /// any other host must show one that the system trusts.
  static platform::HttpRequest Request(const std::string& address);
};

}  // namespace pelmora
