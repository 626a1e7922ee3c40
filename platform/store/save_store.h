#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/crypto.h"
#include "platform/json/json.h"

namespace platform {

class Folder;

/// The encrypted key-value store that holds the player's progress. Every change is written at once, whole or not at
/// all, and the copy before it is kept.
///
/// A change that cannot be written still holds for this run, and the next change or Flush tries again. Set, Remove,
/// Clear, Together and Flush answer whether the store is now on disk (inside Together: true).
class SaveStore {
 public:
  /// What opening the store found.
  enum class Condition {
    Whole,     ///< The last save, or none because this is the first run.
    Restored,  ///< The last save was unreadable, and an earlier copy stands in for it.
    Lost,      ///< No copy was readable: all are damaged, or belong to another device.
  };

  /// Files that do not decrypt are set aside, never overwritten. Throws a FileError when one cannot even be read: it
  /// may be perfectly good, so the game must not start over.
  SaveStore(Folder& folder, std::string_view password);
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;
  ~SaveStore();

  Condition ConditionAtOpening() const { return condition; }

  /// Null when the key is absent; good until the next change.
  const Json* Find(std::string_view key) const { return values.Find(key); }
  const Json& Values() const { return values; }

  bool Set(std::string_view key, Json value);
  bool Remove(std::string_view key);
  /// Keeps what `key` holds under `aside` instead, without a copy, however large it is, and `replacement` under `key`
  /// in its place.
  bool SetAside(std::string_view key, std::string_view aside, Json replacement);

  /// Empties the store, and its previous copy with it.
  bool Clear();

  /// Writes all that `changes` does as one commit. If it throws, none of it holds. Calls may nest.
  bool Together(const std::function<void()>& changes);

  /// The decrypted JSON, so that another device can take it over.
  std::string RawText() const { return values.Text(); }

  /// Whether the text was taken over: anything but a JSON object changes nothing.
  bool ReplaceRawText(std::string_view text);

  /// Writes whatever has not been written yet.
  bool Flush();

  /// Why the last write failed; empty when it succeeded.
  const std::string& WriteFailure() const { return writeFailure; }

  /// How many commits have been written since the store was opened: a benchmark tells a frame that saved from one
  /// that did not.
  int64_t Commits() const { return commits; }

  /// Writing has begun to fail. It is not raised again until a write has succeeded.
  engine::Event<> OnWriteFailed;

  /// A commit has reached the disk.
  engine::Event<> OnWritten;

 private:
  /// The values in a file, if it is there, opens with this device's key and holds an object.
  std::optional<Json> Opened(const std::string& name) const;
  bool LoadFrom(const std::string& name);
  bool LoadFromSetAside();
  void SetUnreadableAside();
  bool Changed();
  void Commit();

  Folder& folder;
  Cipher cipher;
  Json values = Json::Object();
  Condition condition = Condition::Whole;
  std::vector<std::string> unreadable;  ///< Files that must be out of the way before anything is written.
  std::string writeFailure;
  int64_t commits = 0;
  int openGroups = 0;
  bool isUnwritten = false;
  bool dropsPrevious = false;
};

/// The prefix and the first ten characters of the device's identifier: a store opens only on the device that wrote it.
std::string StorePassword(std::string_view prefix, std::string_view deviceId);

}  // namespace platform
