/*
 * Replaces a file by way of a synced draft and a rename, and keeps the in-memory folder's files in
 * a map.
 */
#include "platform/store/folder.h"

namespace platform {

void Folder::Replace(const std::string& name, std::string_view content) {
  const std::string draft = name + ".new";
  Write(draft, content);
  Sync(draft);
  // Renaming before the draft is synced could leave a torn file under `name` after a power cut.
  Rename(draft, name);
  SyncNames();
}

std::optional<std::string> MemoryFolder::Read(const std::string& name) {
  const auto file = files.find(name);
  if (file == files.end()) return std::nullopt;
  return file->second;
}

void MemoryFolder::Rename(const std::string& from, const std::string& to) {
  auto file = files.extract(from);
  if (!file) throw FileError("cannot rename " + from + ": there is no such file");
  files[to] = std::move(file.mapped());
}

}  // namespace platform
