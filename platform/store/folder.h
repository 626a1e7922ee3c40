#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A file operation failed. The text is fit for the player and the log: it never holds a file's content.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The few operations that saving needs on the files of one folder. Each throws a FileError when it fails.
class Folder {
 public:
  virtual ~Folder() = default;

  virtual bool Has(const std::string& name) = 0;

  /// Nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::string& name) = 0;

  /// Creates or replaces a file. Until it is synced, a power cut may leave any part of it.
  virtual void Write(const std::string& name, std::string_view content) = 0;
  virtual void Sync(const std::string& name) = 0;

  /// Replaces `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to) = 0;

  /// A file that is not there counts as removed.
  virtual void Remove(const std::string& name) = 0;

  /// Makes the renames and removals so far last through a power cut.
  virtual void SyncNames() = 0;

  /// Whatever happens, the file is afterwards either as it was or all of `content`.
  void Replace(const std::string& name, std::string_view content);
};

/// A folder that lasts only as long as this object, for games that leave nothing behind.
class MemoryFolder : public Folder {
 public:
  bool Has(const std::string& name) override { return files.contains(name); }
  std::optional<std::string> Read(const std::string& name) override;
  void Write(const std::string& name, std::string_view content) override { files[name] = content; }
  void Sync(const std::string&) override {}
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) override { files.erase(name); }
  void SyncNames() override {}

  std::map<std::string, std::string> files;
};

}  // namespace platform
