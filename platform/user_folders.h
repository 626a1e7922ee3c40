#pragma once

#include <string>

namespace platform {

/// Where this user's files of the game lie. None of it need exist yet.
struct UserFolders {
  std::string saves;
  std::string logs;
  std::string settingsFile;

  /// All in `dataDir` if one is given, else in the XDG base folders. Throws a FileError when the user has no home.
  static UserFolders Find(const std::string& dataDir);
};

}  // namespace platform
