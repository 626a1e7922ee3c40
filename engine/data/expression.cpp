/*
 * Calculates while it reads, without building a tree. Result starts at Comparison, which goes down
 * through Sum and Product to Factor, and each takes its characters off the front of `rest`. Values
 * travel as nodes and numbers as text, so a lone name can yield a list or a map, while arithmetic
 * reads the text back as a number. Names are resolved by Bindings::Find.
 */
#include "engine/data/expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

// Digits and the dot belong to words, so `1.5` and `item.0` are read in one piece. The minus does
// not, so `a-b` subtracts.
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";

/// A recursive-descent calculator, a method for each level of precedence.
class Calculator {
 public:
  Calculator(std::string_view expression, const Bindings& bindings, const Node& place)
      : whole(expression), rest(expression), bindings(bindings), place(place) {}

  Node Result() {
    Node result = Comparison();
    // The empty token always matches; it is asked for to skip trailing spaces before the check for
    // leftovers.
    if (!Accept("") || !rest.empty()) Fail(fmt::format("'{}' is not understood", rest));
    return result;
  }

 private:
  Node Comparison() {
    Node left = Sum();
    // Compares texts, not numbers: `2 == 2.0` is false, but `2 == 1 + 1` is true because the sum
    // is written as `2`.
    if (Accept("==")) return Flag(left.text == Sum().text);
    if (Accept("!=")) return Flag(left.text != Sum().text);
    return left;
  }

  Node Sum() {
    Node left = Product();
    // Works from left to right: `10 - 4 + 1` becomes 6, then 7. `plus` remembers which sign was
    // accepted.
    for (bool plus; (plus = Accept("+")) || Accept("-");) left = Of(Number(left) + Number(Product()) * (plus ? 1 : -1));
    return left;
  }

  Node Product() {
    for (Node left = Factor();;) {
      if (Accept("*")) {
        left = Of(Number(left) * Number(Factor()));
      } else if (Accept("/")) {
        left = Of(Number(left) / Divisor());
      } else if (Accept("%")) {
        // The result takes the sign of the left side: `-7 % 4` is -3.
        left = Of(std::fmod(Number(left), Divisor()));
      } else {
        return left;
      }
    }
  }

  Node Factor() {
    if (Accept("-")) return Of(-Number(Factor()));
    if (Accept("!")) return Flag(!IsTrue(Factor()));
    if (Accept("(")) return Closed(Comparison());
    // Angles are in degrees, so `sin(30)` is 0.5. The bracket is part of the token, which leaves
    // `sin` alone free as a parameter's name.
    if (Accept("sin(")) return Of(std::sin(Number(Closed(Sum())) * kPi / 180));
    if (Accept("cos(")) return Of(std::cos(Number(Closed(Sum())) * kPi / 180));
    if (Accept("floor(")) return Of(std::floor(Number(Closed(Sum()))));
    if (Accept("'")) return Quoted();
    Node word = Text(Cut(rest.find_first_not_of(kNameLetters)));
    // Numbers come first, so a parameter whose name reads as a number cannot be reached.
    if (word.Number()) return word;
    if (const Node* value = bindings.Find(word.text)) return *value;
    std::vector<std::string_view> names;
    for (const Node& known : bindings.values) names.push_back(known.key);
    Fail(fmt::format("there is no parameter '{}'; {}", word.text, Suggest(word.text, names)));
  }

  Node Quoted() {
    // With no closing quote this takes all that is left, and the next check then fails.
    Node word = Text(Cut(rest.find('\'')));
    if (!Accept("'")) Fail("a closing quote is missing");
    return word;
  }

  Node Closed(Node inside) {
    if (!Accept(")")) Fail("a ')' is missing");
    return inside;
  }

  double Divisor() {
    const double divisor = Number(Factor());
    if (divisor == 0) Fail("it divides by zero");
    return divisor;
  }

  double Number(const Node& value) const {
    if (!value.Number()) Fail(fmt::format("'{}' is not a number", value.text));
    return *value.Number();
  }

  Node Text(std::string_view text) const {
    Node node = place.Blank(Node::Kind::Scalar);
    node.text = text;
    return node;
  }
  // Twelve digits hide rounding noise, so 0.1 + 0.2 is written as `0.3`. Adding 0.0 turns -0 into
  // 0, which IsTrue and `==` need because they look at the text.
  Node Of(double number) const { return Text(fmt::format("{:.12g}", number + 0.0)); }
  Node Flag(bool flag) const { return Text(flag ? "true" : "false"); }

  std::string_view Cut(size_t length) {
    const std::string_view piece = rest.substr(0, length);
    rest.remove_prefix(piece.size());
    return piece;
  }

  bool Accept(std::string_view token) {
    // When only spaces are left, the search gives npos and Cut takes them all.
    Cut(rest.find_first_not_of(' '));
    if (!rest.starts_with(token)) return false;
    Cut(token.size());
    return true;
  }

  [[noreturn]] void Fail(std::string_view why) const { place.Fail(fmt::format("in <{}>: {}", whole, why)); }

  std::string_view whole, rest;
  const Bindings& bindings;
  const Node& place;
};

}  // namespace

const Node* Bindings::Find(std::string_view path) const {
  // Static, because callers receive a pointer to it.
  static const Node kMissing;
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) {
    const auto found =
        std::find_if(values.rbegin(), values.rend(), [&](const Node& value) { return value.key == path; });
    return found == values.rend() ? nullptr : &*found;
  }
  // Splits at the last dot, so `a.b.0` resolves `a.b` first. An unknown first name gives null all
  // the way up, while a missing part below a known name gives the null node.
  const Node* outer = Find(path.substr(0, dot));
  if (!outer) return nullptr;
  const std::string_view part = path.substr(dot + 1);
  // from_chars leaves this alone when the part is not a number, and the range check then fails.
  size_t index = SIZE_MAX;
  std::from_chars(part.data(), part.data() + part.size(), index);
  if (outer->IsList() && index < outer->items.size()) return &outer->items[index];
  const Node* entry = outer->Find(part);
  return entry ? entry : &kMissing;
}

Node Evaluate(std::string_view expression, const Bindings& bindings, const Node& place) {
  return Calculator(expression, bindings, place).Result();
}

bool IsTrue(const Node& value) {
  // The text decides: a calculated zero is `0` and false, but `0.0` as written in the data is
  // true. A null node has no items and so is false.
  return value.IsScalar() ? value.text != "false" && value.text != "0" : !value.items.empty();
}

}  // namespace engine
