/*
 * Expands templates by recursion: Use fetches the document, passes it through Substitute and
 * expands the outcome, then Override lays the node's own entries over it. Ordinary entries merge
 * by key and `children` by name. The names in `open` follow the nesting of Use, which is how
 * endless inclusion is noticed.
 */
#include "engine/data/expansion.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/asset_store.h"
#include "engine/data/substitution.h"

namespace engine {
namespace {

/// Maps merge entry by entry; anything else, and a value with a `use` of its own, replaces what was there.
void Overlay(Node& map, Node entry) {
  Node* old = map.Find(entry.key);
  if (!old) return map.items.push_back(std::move(entry));
  if (old->IsMap() && entry.IsMap() && !entry.Find("use")) {
    // Laying `size: {x: 5}` over `size: {x: 1, y: 2}` gives `{x: 5, y: 2}`.
    for (Node& inner : entry.items) Overlay(*old, std::move(inner));
  } else {
    *old = std::move(entry);
  }
}

// A path goes down by names: `Panel/Icon` is the child Icon of the child Panel. Only the first
// child with a matching name is entered, even if a later namesake has the rest of the path.
Node* ChildNamed(Node& object, std::string_view path) {
  Node* children = object.Find("children");
  if (!children) return nullptr;
  const size_t slash = path.find('/');
  for (Node& child : children->items) {
    const Node* name = child.Find("name");
    if (!name || name->text != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? &child : ChildNamed(child, path.substr(slash + 1));
  }
  return nullptr;
}

class Expansion {
 public:
  explicit Expansion(AssetStore& assets) : assets(assets) {}

  Node Expand(Node node) {
    if (node.IsScalar()) return Use(node, nullptr);
    if (!node.IsMap()) return node;
    // Both are taken out, so what is left in the node is exactly what gets laid over the template.
    const std::optional<Node> name = node.Take("use"), arguments = node.Take("with");
    if (arguments && !name) arguments->Fail("'with' needs a 'use' beside it");
    // Without a `use` the result begins as an empty map, and Override still has work to do: it
    // expands the node's children.
    Node result = name ? Use(*name, arguments ? &*arguments : nullptr) : node.Blank(Node::Kind::Map);
    Override(result, std::move(node));
    return result;
  }

 private:
  Node Use(const Node& name, const Node* arguments) {
    const Node* document = assets.FindDocument(name.text);
    if (!document) name.Fail(assets.ExplainMissing(name.text));
    // Counted before the push: a name that is open six times may be opened once more, and the use
    // after that fails.
    if (std::ranges::count(open, name.text) > kMostNestings) {
      // Finds the latest opening of the name, so the message shows one turn of the circle: `a > b
      // > a`.
      const auto first = std::find(open.rbegin(), open.rend(), name.text).base() - 1;
      name.Fail(fmt::format("'{0}' includes itself ({1} > {0}); break the circle", name.text,
                            fmt::join(first, open.end(), " > ")));
    }
    open.push_back(name.text);
    Node used = Expand(Substitute(*document, arguments, name));
    // A throw skips this, which does not matter because each call from outside starts with a new
    // Expansion.
    open.pop_back();
    return used;
  }

  void Override(Node& object, Node overrides) {
    if (!object.IsMap() && !overrides.items.empty()) overrides.Fail("only a map can be overridden");
    for (Node& entry : overrides.items) {
      if (entry.key == "children") {
        OverrideChildren(object, std::move(entry));
      } else {
        Overlay(object, std::move(entry));
      }
    }
  }

  // An entry that names a child of the template changes that child; any other is a new child.
  void OverrideChildren(Node& object, Node children) {
    if (!children.IsList() && !children.IsNull()) children.Fail("'children' takes a list of objects");
    std::vector<Node> added;
    for (Node& child : children.items) {
      const Node* name = child.Find("name");
      Node* inherited = name ? ChildNamed(object, name->text) : nullptr;
      if (inherited) {
        // The entry may have named the child by a path such as `Panel/Icon`; without this the path
        // would become the child's name.
        child.Find("name")->text = inherited->Find("name")->text;
        // A `use` of its own replaces the inherited child entirely; otherwise only the entries
        // given are changed, down through its own children.
        if (child.Find("use")) {
          *inherited = Expand(std::move(child));
        } else {
          Override(*inherited, std::move(child));
        }
      } else if (name && name->text.find('/') != std::string::npos) {
        name->Fail(fmt::format("the template has no child '{}' to change; correct the path", name->text));
      } else {
        // Held back until the loop ends, so a later entry in the same list cannot match a child
        // that the list itself adds.
        added.push_back(Expand(std::move(child)));
      }
    }
    if (!object.Find("children")) object.items.push_back(children.Blank(Node::Kind::List));
    std::ranges::move(added, std::back_inserter(object.Find("children")->items));
  }

  /// A template may lie within itself a few times, handed to it as content: a row in a row.
  static constexpr int kMostNestings = 6;

  AssetStore& assets;
  std::vector<std::string> open;  ///< The templates being expanded, outermost first.
};

}  // namespace

Node Expand(const Node& node, AssetStore& assets) { return Expansion(assets).Expand(node); }

}  // namespace engine
