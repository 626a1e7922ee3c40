#pragma once

#include "platform/store/folder.h"

namespace platform {

/// A folder on disk that this game has to itself. The lock is the kernel's, so a crash never leaves it behind.
class DiskFolder final : public Folder {
 public:
  /// Creates the folder if need be. Throws a FileError when that fails or another game is using it.
  explicit DiskFolder(std::string path);
  DiskFolder(const DiskFolder&) = delete;
  DiskFolder& operator=(const DiskFolder&) = delete;
  ~DiskFolder() override;

  bool Has(const std::string& name) override;
  std::optional<std::string> Read(const std::string& name) override;
  void Write(const std::string& name, std::string_view content) override;
  void Sync(const std::string& name) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) override;
  void SyncNames() override;

 private:
  /// Throws with the reason that errno holds.
  [[noreturn]] void Fail(std::string_view doing, std::string_view name) const;

  std::string path;
  int folder = -1;
};

}  // namespace platform
