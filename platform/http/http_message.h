#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The fields of a form, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

/// The form as an application/x-www-form-urlencoded body.
std::string EncodeForm(const Form& form);

/// A post when it has a form, else a plain read.
struct HttpRequest {
  std::string url;  ///< Anything but https fails.
  std::optional<Form> form;
  std::string caFile;  ///< The certificates to trust. Empty: the system's.
  int timeoutMilliseconds = 15'000;
};

/// How a request ended.
struct HttpResponse {
  static constexpr size_t kLargestBody = 16 << 20;

  int status = 0;  ///< 0 when no whole answer came.
  std::string body;
  std::string failure;  ///< Why none came.

  bool IsSuccess() const { return status >= 200 && status <= 299; }
};

}  // namespace platform
