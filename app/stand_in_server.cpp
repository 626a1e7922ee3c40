/*
 * Runs a game server inside the game and passes its text messages across threads. The server's
 * threads read the time from an atomic and leave codes in a list under a mutex; in the Answers
 * phase, OnAnswers renews the time and shows the waiting messages on the main thread.
 */
#include "app/stand_in_server.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/scene/world.h"
#include "local_server/server.h"
#include "platform/device.h"

namespace pelmora {
namespace {

// The text message that the server's code comes in.
constexpr const char* kCodeMessage = "کد تأیید Pelmora: {}";

std::string ServerContent() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets" / "server";
}

}  // namespace

StandInServer::StandInServer(engine::World& world, const std::string& folder, std::optional<uint64_t> seed)
    : world(world), unixSeconds(world.clock.UnixMilliseconds() / 1000) {
  local_server::Options options{.dataFolder = folder, .contentFolder = ServerContent(), .seed = seed};
  // Both callbacks hold this object, so the server must never outlive it.
  options.now = [this] { return unixSeconds.load(); };
  options.sendCode = [this](const std::string&, const std::string& code) {
    const std::lock_guard lock(mutex);
    messages.push_back(fmt::format(kCodeMessage, code));
  };
  server = std::make_unique<local_server::Server>(std::move(options));

  platform::Settings& settings = world.Service<platform::Device>().settings;
  settings.serverHost = server->Host();
  settings.caFile = server->CertificateFile();
  world.On(engine::Phase::Answers).Add(this, &StandInServer::OnAnswers);
}

// The server's threads may still be answering: they stop before the rest of this goes.
StandInServer::~StandInServer() { server.reset(); }

void StandInServer::OnAnswers() {
  unixSeconds = world.clock.UnixMilliseconds() / 1000;
  std::vector<std::string> arrived;
  {
    // The list is swapped out under the lock and shown after it, so a thread with a new code does
    // not wait for the handset.
    const std::lock_guard lock(mutex);
    arrived.swap(messages);
  }
  for (const std::string& message : arrived) world.Service<platform::Device>().handset.ShowMessage(message);
}

}  // namespace pelmora
