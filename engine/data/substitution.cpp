/*
 * Fills in a template: it binds the parameters, then copies the document while it replaces
 * placeholders and carries out `repeat`, `if`, `each` and `splice`. Fill sends each node on by its
 * kind, and maps and lists come back to it for their entries. All steps share `bindings`, which
 * works as a stack: parameters lie at the bottom, and each round of a repeat adds its names and
 * takes them off again. The marks isArgument and writtenAbove, set on the way, later tell the path
 * resolver where a reference was written.
 */
#include "engine/data/substitution.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/expression.h"

namespace engine {
namespace {

// The error text in Repeat spells this number out, so change both together.
constexpr int kMostRepeats = 10'000;

/// Calls `visit` for the scalars of a value, short of any objects in it: those are their own point of view.
template <class Visitor>
void ForEachOwnScalar(Node& node, Visitor visit) {
  if (node.IsScalar()) return visit(node);
  if (node.Find("name") || node.Find("use") || node.Find("children")) return;
  for (Node& item : node.items) ForEachOwnScalar(item, visit);
}

/// Fills in one template. `depth` is always how many objects below the template's top a node lies.
class Substitution {
 public:
  // Parameters are bound in the order of the document, so a default may use those before it but
  // not those after.
  Node Apply(const Node& document, const Node* arguments, const Node& user) {
    const Node* parameters = document.Find("params");
    if (arguments) CheckArguments(*arguments, parameters);
    if (parameters) {
      for (const Node& parameter : parameters->items) Bind(parameter, arguments, user);
    }
    return document.IsMap() ? FillMap(document, 0, {"params"}) : Fill(document, 0);
  }

 private:
  static void CheckArguments(const Node& arguments, const Node* parameters) {
    if (!arguments.IsMap()) arguments.Fail("'with' takes a map of the template's parameters");
    for (const Node& argument : arguments.items) {
      if (parameters && parameters->Find(argument.key)) continue;
      std::vector<std::string_view> known;
      for (size_t i = 0; parameters && i < parameters->items.size(); ++i) known.push_back(parameters->items[i].key);
      argument.Fail(fmt::format("the template has no parameter '{}'; {}", argument.key, Suggest(argument.key, known)));
    }
  }

  void Bind(const Node& parameter, const Node* arguments, const Node& user) {
    if (const Node* given = arguments ? arguments->Find(parameter.key) : nullptr) {
      // Stored as given, without filling. An argument that is null still counts as given: it
      // replaces the default, satisfies `required`, and makes the entries that consist of it
      // disappear.
      ForEachOwnScalar(bindings.values.emplace_back(*given), [](Node& scalar) { scalar.isArgument = true; });
    } else if (parameter.text == "required") {
      user.Fail(fmt::format("the template needs '{0}'; add it: with: {{{0}: ...}}", parameter.key));
    } else {
      bindings.values.push_back(Fill(parameter, 0));
    }
  }

  Node Fill(const Node& node, int depth) {
    if (node.IsMap()) return FillMap(node, depth, {});
    if (node.IsList()) return FillList(node, depth);
    if (node.text.find('<') == std::string::npos) return node;
    // True for "<count>", which may then yield a list, a map or nothing. "<a><b>" and "<a>/Seat"
    // are texts with parts to fill in, and so is anything with "<<".
    const bool isOnePlaceholder = node.text.rfind('<') == 0 && node.text.find('>') == node.text.size() - 1;
    if (!isOnePlaceholder) {
      Node filled = node;
      filled.text = FillText(node.text, node, &filled, depth);
      return filled;
    }
    Node value = Evaluate(std::string_view(node.text).substr(1, node.text.size() - 2), bindings, node);
    // The result may still bear the key of the parameter it came from.
    value.key = node.key;
    // The argument now lies `depth` objects below the template's top, so a path in it must climb
    // that much farther. Adding instead of setting keeps the count right when an argument is
    // handed on through several templates.
    ForEachOwnScalar(value, [&](Node& scalar) { scalar.writtenAbove += scalar.isArgument ? depth : 0; });
    return value;
  }

  /// A text that starts with an argument, such as "<machine>/Seat", is read where that argument was written.
  std::string FillText(std::string_view text, const Node& place, Node* holder = nullptr, int depth = 0) {
    std::string filled;
    for (size_t open; (open = text.find('<')) != std::string_view::npos;) {
      filled += text.substr(0, open);
      if (text.substr(open).starts_with("<<")) {
        filled += '<';
        text.remove_prefix(open + 2);
        continue;
      }
      // The first '>' closes the placeholder, so an expression cannot contain one.
      const size_t close = text.find('>', open);
      if (close == std::string_view::npos) place.Fail("a placeholder lacks its '>'; write '<<' for a plain '<'");
      const Node value = Evaluate(text.substr(open + 1, close - open - 1), bindings, place);
      if (value.IsList() || value.IsMap()) place.Fail("a list or a map cannot be a part of a text");
      if (holder && filled.empty() && value.isArgument && text.substr(close + 1).starts_with('/')) {
        holder->isArgument = true;
        holder->writtenAbove = static_cast<int16_t>(value.writtenAbove + depth);
      }
      // Inserted text is not searched again, so a '<' in an argument stays as it is.
      filled += value.text;
      text.remove_prefix(close + 1);
    }
    return filled += text;
  }

  // An entry whose placeholder gives nothing is left out, so that an argument can be optional.
  Node FillMap(const Node& map, int depth, std::initializer_list<std::string_view> skipped) {
    Node filled = map.Blank(Node::Kind::Map);
    filled.items.reserve(map.items.size());
    for (const Node& entry : map.items) {
      if (std::ranges::find(skipped, entry.key) != skipped.end()) continue;
      Node value = Fill(entry, depth);
      // An entry that was itself written as null is kept.
      if (value.IsNull() && !entry.IsNull()) continue;
      if (entry.key.find('<') != std::string::npos) value.key = FillText(entry.key, entry);
      // A key can be optional too: if its placeholder gives an empty text, the whole entry goes.
      if (!value.key.empty()) filled.items.push_back(std::move(value));
    }
    return filled;
  }

  Node FillList(const Node& list, int depth) {
    Node filled = list.Blank(Node::Kind::List);
    for (const Node& item : list.items) {
      int itemDepth = depth;
      // Each child lies one object deeper, and each slash in its name adds another level: below
      // depth 0, `Seat` gets 1 and `Arm/Hand` gets 2.
      if (list.key == "children") {
        const Node* name = item.Find("name");
        itemDepth += 1 + (name ? static_cast<int>(std::ranges::count(name->text, '/')) : 0);
      }
      Repeat(item, itemDepth, filled);
    }
    return filled;
  }

  void Repeat(const Node& item, int depth, Node& list) {
    const Node* repeat = item.Find("repeat");
    if (!repeat) return Append(item, depth, list);
    // Filled at depth 0, because Fill adds the depth when an item is used through its name; adding
    // it here would count it twice.
    const Node over = Fill(*repeat, 0);
    // A scalar that is no number becomes -1 and fails below. A null has no items and repeats
    // nothing, so an optional list can be left out.
    const double count = over.IsScalar() ? over.Number().value_or(-1) : static_cast<double>(over.items.size());
    if (count < 0 || count > kMostRepeats) repeat->Fail("'repeat' takes a list or a count from 0 to 10000");
    const std::string name = item.Find("as") ? item.Find("as")->text : "i";
    for (int i = 0; i < count; ++i) {
      Node index = repeat->Blank(Node::Kind::Scalar);
      index.text = std::to_string(i);
      // With `repeat: [red, blue]` and `as: tint`, the second round binds tint_index to 1 and tint
      // to blue. For a plain count both names hold the index.
      bindings.values.emplace_back(index).key = name + "_index";
      bindings.values.emplace_back(over.IsScalar() ? index : over.items[i]).key = name;
      Append(item, depth, list);
      // Takes off this round's two names, so that neither the next round nor a later entry sees
      // them.
      bindings.values.resize(bindings.values.size() - 2);
    }
  }

  void Append(const Node& item, int depth, Node& list) {
    // Tested in every round, after the names are bound, so a condition can pick out single rounds.
    if (const Node* condition = item.Find("if"); condition && !IsTrue(Fill(*condition, depth))) return;
    const Node* spliced = item.Find("splice");
    const Node* each = spliced ? spliced : item.Find("each");
    Node value = each           ? Fill(*each, depth)
                 : item.IsMap() ? FillMap(item, depth, {"repeat", "as", "if"})
                                : Fill(item, depth);
    // The value of `each` or `splice` would otherwise carry that word as its key into the list.
    value.key.clear();
    // Among `children`, a list always dissolves into its objects. Elsewhere only `splice` does
    // that: repeating [1, 2] twice gives [1, 2, 1, 2] with `splice`, but [[1, 2], [1, 2]] with
    // `each`.
    if (value.IsList() && (list.key == "children" || spliced)) {
      std::ranges::move(value.items, std::back_inserter(list.items));
    } else if (!value.IsNull() || item.IsNull()) {
      list.items.push_back(std::move(value));
    }
  }

  Bindings bindings;
};

}  // namespace

// Every call starts with empty bindings, so one template never sees the names of another. `user`
// only serves as the place to report a missing parameter.
Node Substitute(const Node& document, const Node* arguments, const Node& user) {
  return Substitution().Apply(document, arguments, user);
}

}  // namespace engine
