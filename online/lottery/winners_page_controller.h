#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Label;
}

namespace pelmora {

class ServerManager;

/// The lottery's page of winners: the text that the server publishes, read until it has come once a scene, with a
/// retry if it fails.
class WinnersPageController : public Component {
 public:
  /// Reads the winners when the page shows without them.
  void Initialize();
  void OnClickConnectToServer();

 private:
  void OnSuccess(const std::string& text);
  void OnFailed();
  void OnCanceled();

  Ref<Object> loading;
  Ref<Object> failedObject;
  Ref<Object> winnersObject;
  Ref<engine::Label> txtWinners;
  Ref<ServerManager> serverManager;
  bool isReading = false;  ///< A read is on its way.

  BIND_FIELDS(loading, failedObject, winnersObject, txtWinners)
  BIND_METHODS(OnClickConnectToServer)
};

}  // namespace pelmora
