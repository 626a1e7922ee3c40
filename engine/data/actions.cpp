/*
 * Turns call texts from the data into callbacks. Bind makes a Reader for the holder, and ReadData
 * walks lists, nested ones too, in the order written. Each text is cut into path, class, method
 * and argument; the path leads to the component, and the class's bindMethod makes the callback.
 */
#include "engine/data/actions.h"

#include <fmt/core.h>

#include "engine/data/references.h"
#include "engine/data/type_registry.h"
#include "engine/scene/world.h"

namespace engine {

Actions Actions::Bind(const Node& node, Object& holder) {
  Reader reader(Service<AssetStore>(), &holder);
  Actions bound;
  bound.ReadData(node, reader);
  return bound;
}

void Actions::ReadData(const Node& node, Reader& reader) {
  if (node.IsList()) {
    for (const Node& item : node.items) ReadData(item, reader);
    return;
  }
  const std::string_view text = reader.Text(node);
  // The later searches run backwards from the bracket, so dots and colons in the argument do not
  // count. In `Door:Lock.Open(3)` open is 14, colon 4, dot 9 and start 5.
  const size_t open = std::min(text.find('('), text.size());
  const size_t colon = text.rfind(':', open), dot = text.rfind('.', open);
  const size_t start = colon + 1;  // 0 when there is no path.
  if (dot == std::string_view::npos || dot <= start || (open < text.size() && !text.ends_with(')'))) {
    reader.Fail(node, fmt::format("'{}' is not a call; write Class.Method or Class.Method(value)", text));
  }
  const TypeInfo& type = reader.Type(node, text.substr(start, dot - start));

  Node path = node;
  path.text = start > 0 ? text.substr(0, colon) : "^";
  Component& target = ResolveComponent(path, type, reader);

  // `Open` passes a null node, but `Open()` passes a scalar with empty text.
  Node argument = node.Blank(open < text.size() ? Node::Kind::Scalar : Node::Kind::Null);
  if (argument.IsScalar()) argument.text = text.substr(open + 1, text.size() - open - 2);
  const std::string_view method = text.substr(dot + 1, open - dot - 1);
  actions.push_back({std::string(text.substr(start)), type.bindMethod(target, method, argument, reader)});
}

}  // namespace engine
