/*
 * Picks the places for saves, logs and settings: one given folder for all, else an XDG variable
 * for each, else a path below the home folder.
 */
#include "platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/store/folder.h"

namespace platform {
namespace {

// A relative path would put the saves wherever the game happened to be started.
bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

std::string Home() {
  // An unset or relative HOME falls back to the account's entry in the user database.
  if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return home;
  if (const passwd* user = getpwuid(getuid()); user && IsAbsolute(user->pw_dir)) return user->pw_dir;
  throw FileError("there is no home folder to keep the saves in; name a folder with --data-dir");
}

std::string GameFolder(const char* variable, const char* belowHome) {
  const char* base = std::getenv(variable);
  // Home() runs, and may throw, only when the variable is unusable. With HOME=/home/u and no
  // XDG_DATA_HOME, the saves go to /home/u/.local/share/pelmora.
  return (IsAbsolute(base) ? base : Home() + belowHome) + "/pelmora";
}

}  // namespace

UserFolders UserFolders::Find(const std::string& dataDir) {
  if (!dataDir.empty()) return {dataDir, dataDir, dataDir + "/settings.yaml"};
  return {GameFolder("XDG_DATA_HOME", "/.local/share"), GameFolder("XDG_STATE_HOME", "/.local/state"),
          GameFolder("XDG_CONFIG_HOME", "/.config") + "/settings.yaml"};
}

}  // namespace platform
