#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace local_server {

/// Thrown to answer a form with "success" false. Nothing that the request changed is kept.
struct Refusal {
  int code;
};

// The codes that mean the same on every path.
constexpr int kBadForm = 1;
constexpr int kUnknownPlayer = 2;
constexpr int kMaintenance = 503;
constexpr int kGameTooOld = 600;

inline void RefuseIf(bool condition, int code) {
  if (condition) throw Refusal{code};
}

/// The fields of a post. Asking for one that is missing or out of range refuses the request.
class Form {
 public:
  static constexpr int64_t kMostInt = std::numeric_limits<int32_t>::max();
  static constexpr int64_t kMostLong = std::numeric_limits<int64_t>::max();

  explicit Form(std::string_view urlEncoded);

  /// Always valid UTF-8.
  const std::string& Text(const std::string& key) const;
  int64_t Number(const std::string& key, int64_t least = 0, int64_t most = kMostInt) const;

 private:
  std::map<std::string, std::string> fields;
};

}  // namespace local_server
