#pragma once

#include "platform/device.h"
#include "platform/http/http_client.h"
#include "tests/game/money/wallet_stage.h"
#include "tests/loopback/https_server.h"

namespace test {

/// A game whose server is a scripted one on loopback.
struct OnlineStage : WalletStage {
  OnlineStage() {
    device.settings.serverHost = server.Host();
    device.settings.caFile = server.CertificateFile();
    world.Service<platform::HttpClient>().UseSimulatedTime();
  }

  /// The game scene asks for the store's catalogue as it wakes. That is answered, and forgotten.
  void Play() {
    server.AnswerWith({.body = R"({"success": true, "errorCode": 0})"});
    WalletStage::Play();
    Await();
    server.Take();
    server.AnswerWith({});
  }

  /// Lets the pending requests end, and hands over what was heard since the last call.
  std::vector<std::string> Await() {
    RunSeconds(0.1);
    return std::exchange(heard, {});
  }

  HttpsServer server;
  platform::Device& device = world.Service<platform::Device>();
};

}  // namespace test
