/*
 * Starts the server from command-line flags, prints its address and certificate file, then sleeps
 * until it is told to stop. The flags fill the options before the server takes them over. SIGINT
 * and SIGTERM are waited for rather than handled, so shutdown is an ordinary return from main.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "local_server/server.h"

namespace {

void Say(const std::string& line) {
  fmt::print("{}\n", line);
  // Output to a pipe is buffered in blocks, so a program waiting for these lines would otherwise
  // not see them yet.
  std::fflush(stdout);
}

}  // namespace

// The try covers the whole body, so a failed start ends with one line on stderr and exit code 1.
int main(int argc, char** argv) try {
  local_server::Options options;
  // The default is found from the program's own place, through Linux's /proc, and so does not
  // depend on the working directory.
  options.contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets/server";
  options.sendCode = [](const std::string& mobile, const std::string& code) {
    Say("code for " + mobile + ": " + code);
  };
  bool maintenance = false;
  int oldestVersion = 0;

  CLI::App flags("Pelmora's stand-in game server");
  flags.add_option("--data-dir", options.dataFolder, "Folder of the accounts and the certificate")->required();
  flags.add_option("--port", options.port, "Port on loopback; 0 takes a free one")->check(CLI::Range(0, 65535));
  flags.add_option("--content", options.contentFolder, "Folder of content.yaml, the pages and the pictures");
  flags.add_flag("--maintenance", maintenance, "Refuse every form with code 503");
  flags.add_option("--oldest-version", oldestVersion, "Refuse older games with code 600");
  // This returns from main by itself after --help or a bad flag.
  CLI11_PARSE(flags, argc, argv);

  // Blocked before the server's threads start, so that only this one hears them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  // `options` is moved from here on; the two settings below were kept in variables of their own.
  local_server::Server server(std::move(options));
  server.SetMaintenance(maintenance);
  server.SetOldestVersion(oldestVersion);
  Say(fmt::format("serverHost: {}\ncaFile: {}", server.Host(), server.CertificateFile()));

  int received = 0;
  sigwait(&endings, &received);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pelmora-server: {}\n", error.what());
  return 1;
}
