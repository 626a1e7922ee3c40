#pragma once

#include <filesystem>

namespace test {

/// The tests/ folder of the source tree.
std::filesystem::path TestsFolder();

/// The designer data that the game ships with.
std::filesystem::path ShippedAssets();

/// A new empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace test
