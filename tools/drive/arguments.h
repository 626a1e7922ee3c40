#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace drive {

/// A command cannot be carried out. Its text becomes the answer's error.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What follows a command's name, taken piece by piece. A piece that is missing or malformed throws a Failure.
/// Targets may have spaces in them, so a command takes its other pieces from the end and the target as the rest.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  std::string_view Word();
  double Number();
  double LastNumber();

  /// The JSON string that ends the line.
  std::string LastString();

  /// All that is left, which must be something.
  std::string_view Rest();

  bool IsEmpty() const { return rest.empty(); }

  /// Fails if anything is left.
  void End() const;

 private:
  std::string_view rest;
};

/// A finite number, if the whole text is one.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace drive
