/*
 * Parses a URL-encoded post into named texts and hands them out with checks. Malformed input, a
 * missing field and a number out of range all end in the same refusal, so handlers can use what
 * they get without testing it again. Numbers stay texts until they are asked for.
 */
#include "local_server/form.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace local_server {
namespace {

template <class T>
T ReadWhole(std::string_view digits, int base) {
  T number = 0;
  const char* last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, number, base);
  // The whole text must be used up, so "12a", " 12", "+12" and an empty text are refused, as is a
  // number too large for T. A minus sign passes only for signed types.
  RefuseIf(error != std::errc() || end != last, kBadForm);
  return number;
}

std::string Decode(std::string_view encoded) {
  std::string text;
  for (size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] == '%') {
      // Two characters must follow the percent sign: "%4" is refused, while "a%26b+c" gives "a&b
      // c".
      RefuseIf(i + 2 >= encoded.size(), kBadForm);
      text += static_cast<char>(ReadWhole<uint8_t>(encoded.substr(i + 1, 2), 16));
      i += 2;
    } else {
      text += encoded[i] == '+' ? ' ' : encoded[i];
    }
  }
  return text;
}

/// A stored text that JSON cannot carry would spoil every later answer that holds it.
bool IsUtf8(const std::string& text) {
  try {
    return !nlohmann::json(text).dump().empty();
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

}  // namespace

Form::Form(std::string_view urlEncoded) {
  while (!urlEncoded.empty()) {
    const std::string_view pair = urlEncoded.substr(0, urlEncoded.find('&'));
    // The last pair has no '&' behind it; without the limit, one character too many would be
    // removed, which is undefined.
    urlEncoded.remove_prefix(std::min(pair.size() + 1, urlEncoded.size()));
    const size_t equals = pair.find('=');
    // An empty pair has no '=' either, so "a=1&&b=2" is refused, while a single '&' at the end
    // passes.
    RefuseIf(equals == pair.npos, kBadForm);
    std::string value = Decode(pair.substr(equals + 1));
    RefuseIf(!IsUtf8(value), kBadForm);
    // Decoding comes after the splitting, so an encoded '&' or '=' stays part of its text. If a
    // name comes twice, the last value wins.
    fields[Decode(pair.substr(0, equals))] = std::move(value);
  }
}

const std::string& Form::Text(const std::string& key) const {
  const auto field = fields.find(key);
  RefuseIf(field == fields.end(), kBadForm);
  return field->second;
}

int64_t Form::Number(const std::string& key, int64_t least, int64_t most) const {
  const auto number = ReadWhole<int64_t>(Text(key), 10);
  RefuseIf(number < least || number > most, kBadForm);
  return number;
}

}  // namespace local_server
