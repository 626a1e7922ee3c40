#pragma once

#include <string_view>

#include "platform/json/json.h"

namespace platform {

class Folder;

/// Small numbers kept in the clear, such as which news has been seen. Losing them costs the player nothing, so trouble
/// with their file is only a warning. Each change is written at once.
class Preferences {
 public:
  explicit Preferences(Folder& folder);

  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const { return values.Find(key) != nullptr; }
  void DeleteAll();

  const Json& Values() const { return values; }

 private:
  void Write();

  Folder& folder;
  Json values = Json::Object();
};

}  // namespace platform
