#include "tools/drive/arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/json/json.h"

namespace drive {
namespace {

constexpr const char* kBlanks = " \t\r";

/// Larger than any pixel, duration or amount, and small enough to be counted in frames or held in a float.
constexpr double kLargestNumber = 1e15;

std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

double RequireNumber(std::string_view word) {
  const std::optional<double> number = ParseNumber(word);
  if (!number || std::abs(*number) > kLargestNumber) throw Failure(fmt::format("a number is expected, not '{}'", word));
  return *number;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

std::string_view Arguments::Word() {
  const std::string_view all = Rest(), word = all.substr(0, all.find_first_of(kBlanks));
  rest = Trimmed(all.substr(word.size()));
  return word;
}

double Arguments::Number() { return RequireNumber(Word()); }

double Arguments::LastNumber() {
  const std::string_view all = Rest();
  const size_t start = all.find_last_of(kBlanks) + 1;
  rest = Trimmed(all.substr(0, start));
  return RequireNumber(all.substr(start));
}

std::string Arguments::LastString() {
  const size_t quote = std::min(rest.find('"'), rest.size());
  const std::optional<platform::Json> json = platform::Json::Parse(rest.substr(quote));
  if (!json || !json->As<std::string>()) throw Failure("the text must be a JSON string, in double quotes");
  rest = Trimmed(rest.substr(0, quote));
  return *json->As<std::string>();
}

std::string_view Arguments::Rest() {
  if (rest.empty()) throw Failure("an argument is missing");
  return std::exchange(rest, {});
}

void Arguments::End() const {
  if (!rest.empty()) throw Failure(fmt::format("'{}' is not expected here", rest));
}

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace drive
