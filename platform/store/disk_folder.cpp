/*
 * Keeps named files in one folder, through a descriptor that the constructor opens and locks and
 * the destructor closes. Names are resolved against that descriptor; after construction the path
 * serves only for messages. Write and Rename flush nothing to the disk themselves: that takes Sync
 * for a file's content and SyncNames for the folder's entries.
 */
#include "platform/store/disk_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace platform {
namespace {

/// Closes a file descriptor when it goes.
class OpenFile {
 public:
  // O_CLOEXEC keeps the descriptor, and with it the folder's lock, from passing to a program that
  // this process starts.
  OpenFile(int folder, const std::string& name, int flags)
      : descriptor(openat(folder, name.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }

  int descriptor;  ///< Negative when it could not be opened.
};

}  // namespace

DiskFolder::DiskFolder(std::string folderPath) : path(std::move(folderPath)) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) throw FileError(fmt::format("cannot create the folder {}: {}", path, error.message()));
  OpenFile opened(AT_FDCWD, path, O_RDONLY | O_DIRECTORY);
  if (opened.descriptor < 0) Fail("open", "");
  // Locking the folder itself works on a read-only disk too. A file system without locks is played on unlocked.
  if (flock(opened.descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FileError(fmt::format(
        "Pelmora is already running with the saves in {}. Close that game, or give this one another --data-dir.",
        path));
  }
  // Taken out of `opened`, whose destructor would otherwise close it and release the lock.
  folder = std::exchange(opened.descriptor, -1);
}

DiskFolder::~DiskFolder() { close(folder); }

bool DiskFolder::Has(const std::string& name) {
  struct stat status;
  // A symbolic link is not followed, so it counts as present even when its target is missing.
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return true;
  if (errno != ENOENT) Fail("look for", name);
  return false;
}

std::optional<std::string> DiskFolder::Read(const std::string& name) {
  const OpenFile file(folder, name, O_RDONLY);
  if (file.descriptor < 0 && errno == ENOENT) return std::nullopt;
  if (file.descriptor < 0) Fail("open", name);
  std::string content;
  char buffer[16384];
  // Zero, the end of the file, ends the loop; -1 enters it and fails there.
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.descriptor, buffer, sizeof buffer))) {
    if (count < 0) Fail("read", name);
    content.append(buffer, static_cast<size_t>(count));
  }
  return content;
}

// An existing file is emptied on opening, so a failure midway leaves it with part of the new
// content.
void DiskFolder::Write(const std::string& name, std::string_view content) {
  OpenFile file(folder, name, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.descriptor < 0) Fail("create", name);
  while (!content.empty()) {
    // One call may take only a part, say 4096 of 10000 bytes; the next turn then offers the other
    // 5904.
    const ssize_t count = TEMP_FAILURE_RETRY(write(file.descriptor, content.data(), content.size()));
    if (count < 0) Fail("write", name);
    content.remove_prefix(static_cast<size_t>(count));
  }
  // A network disk may report only here that it is full.
  if (close(std::exchange(file.descriptor, -1)) != 0) Fail("write", name);
}

void DiskFolder::Sync(const std::string& name) {
  // fsync flushes the file's data whichever descriptor wrote it, so a fresh one will do.
  const OpenFile file(folder, name, O_WRONLY);
  if (file.descriptor < 0 || fsync(file.descriptor) != 0) Fail("sync", name);
}

void DiskFolder::Rename(const std::string& from, const std::string& to) {
  if (renameat(folder, from.c_str(), folder, to.c_str()) != 0) Fail("rename", from);
}

void DiskFolder::Remove(const std::string& name) {
  // A file that is already gone counts as removed.
  if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) Fail("remove", name);
}

void DiskFolder::SyncNames() {
  // Some file systems have no way to sync a folder, and say so with EINVAL.
  if (fsync(folder) != 0 && errno != EINVAL) Fail("sync", "");
}

// Takes its reason from errno, so it must follow the failed call before anything else can change
// that.
void DiskFolder::Fail(std::string_view doing, std::string_view name) const {
  const std::string reason = std::generic_category().message(errno);
  throw FileError(fmt::format("cannot {} {}/{}: {}", doing, path, name, reason));
}

}  // namespace platform
