#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

/// The latest things of one kind that the game has asked of the handset, oldest first. Hours of play do not grow it.
template <class Entry>
class Journal {
 public:
  static constexpr size_t kCapacity = 1024;

  void Add(Entry entry) {
    if (entries.size() == kCapacity) entries.erase(entries.begin(), entries.begin() + kCapacity / 4);
    entries.push_back(std::move(entry));
  }

  /// Hands over the entries since the last call.
  std::vector<Entry> Take() { return std::exchange(entries, {}); }

 private:
  std::vector<Entry> entries;
};

}  // namespace platform
