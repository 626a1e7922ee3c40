#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A piece of designer data that remembers where it was written.
struct Node {
  enum class Kind : uint8_t { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::string key;          ///< Its key, if it lies in a map.
  std::string text;         ///< Of a scalar.
  std::vector<Node> items;  ///< Of a list or a map, in the order written.
  std::shared_ptr<const std::string> file;
  int line = 0;

  /// A template's argument is read where it was written: this many objects above the one that ends up holding it.
  int16_t writtenAbove = 0;
  bool isArgument = false;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// A map's entry, or null.
  const Node* Find(std::string_view wanted) const;
  Node* Find(std::string_view wanted);

  /// Takes an entry out of a map.
  std::optional<Node> Take(std::string_view wanted);

  /// The scalar as a finite number, if it is one.
  std::optional<double> Number() const;

  /// An empty node of another kind at the same place, under the same key.
  Node Blank(Kind newKind) const;

  /// One line that is the same for the same content.
  std::string Canonical() const;

  /// Throws a DataError: "file:line: message".
  [[noreturn]] void Fail(std::string_view message) const;
};

/// Throws a DataError for what is not YAML. `file` is only for messages.
Node ParseYaml(std::string_view text, std::string file);

/// The mend for an unknown name: "did you mean X?" when one is close, else the choices.
std::string Suggest(std::string_view unknown, const std::vector<std::string_view>& known);

}  // namespace engine
