/*
 * Searches nodes, reads them as numbers, writes them as canonical text and reports faults at their
 * place. Take and the mutable Find both rest on the const Find, a linear search. Suggest ranks the
 * known names by EditDistance.
 */
#include "engine/data/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "engine/core/errors.h"

namespace engine {
namespace {

// Counts the insertions, deletions and replacements between two words, ignoring case; `watr` and
// `water` are 1 apart. One row is enough, since `diagonal` keeps the value of the previous row
// that was just overwritten.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      // The mask keeps the argument of tolower from being negative, which it does not allow for
      // ordinary characters.
      const size_t replaced = diagonal + (std::tolower(letter & 255) != std::tolower(b[i - 1] & 255));
      diagonal = std::exchange(row[i], std::min({replaced, row[i] + 1, row[i - 1] + 1}));
    }
  }
  return row.back();
}

}  // namespace

const Node* Node::Find(std::string_view wanted) const {
  const auto found = std::ranges::find(items, wanted, &Node::key);
  return IsMap() && found != items.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view wanted) { return const_cast<Node*>(std::as_const(*this).Find(wanted)); }

std::optional<Node> Node::Take(std::string_view wanted) {
  Node* found = Find(wanted);
  if (!found) return std::nullopt;
  Node taken = std::move(*found);
  // Later entries move up, so pointers to them from an earlier Find no longer hold.
  items.erase(items.begin() + (found - items.data()));
  return taken;
}

std::optional<double> Node::Number() const {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be used up: `3px` is no number, and neither is `inf`.
  if (!IsScalar() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

Node Node::Blank(Kind newKind) const { return {.kind = newKind, .key = key, .file = file, .line = line}; }

std::string Node::Canonical() const {
  // The length shows where the text ends, so brackets within it cannot pass for structure: the
  // scalar `ab` gives `12:ab()`, kind 1 and length 2. The node's own key is left out; its parent
  // writes it.
  std::string all = fmt::format("{}{}:{}(", static_cast<int>(kind), text.size(), text);
  for (const Node& item : items) all += item.key + "=" + item.Canonical();
  return all + ")";
}

void Node::Fail(std::string_view message) const {
  throw DataError(file ? fmt::format("{}:{}: {}", *file, line, message) : std::string(message));
}

std::string Suggest(std::string_view unknown, const std::vector<std::string_view>& known) {
  constexpr size_t kMostToList = 24;
  if (known.empty()) return "there are none to choose from";
  const std::string_view nearest =
      std::ranges::min(known, {}, [&](std::string_view name) { return EditDistance(unknown, name); });
  // An unknown name of 8 letters may be up to 3 edits away. Beyond 24 known names the nearest is
  // offered however far it is.
  if (known.size() > kMostToList || EditDistance(unknown, nearest) <= 1 + unknown.size() / 4) {
    return fmt::format("did you mean '{}'?", nearest);
  }
  return fmt::format("choose one of: {}", fmt::join(known, ", "));
}

}  // namespace engine
