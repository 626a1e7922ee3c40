/*
 * Turns form fields into a request body, escaping text byte by byte. The pairs ("a", "1 2") and
 * ("b", "x&y") become "a=1+2&b=x%26y".
 */
#include "platform/http/http_message.h"

#include <string_view>

namespace platform {
namespace {

bool StandsForItself(char c) {
  const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return isAlphanumeric || std::string_view("-_.!*()").find(c) != std::string_view::npos;
}

void AppendEncoded(std::string& body, std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  for (const char c : text) {
    if (StandsForItself(c)) {
      body += c;
    } else if (c == ' ') {
      body += '+';
    } else {
      // A negative `char` would give a wrong index. The byte 0xC3 is 195, so digits 12 and 3 write
      // "%C3".
      const auto byte = static_cast<unsigned char>(c);
      body += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
}

}  // namespace

std::string EncodeForm(const Form& form) {
  std::string body;
  for (const auto& [key, value] : form) {
    // Each finished pair leaves at least its "=" behind, so only the first finds the body empty.
    if (!body.empty()) body += '&';
    AppendEncoded(body, key);
    body += '=';
    AppendEncoded(body, value);
  }
  return body;
}

}  // namespace platform
