/*
 * Converts single nodes to plain values, and ends in Fail, which throws, when a node does not fit.
 * The templates of the header call these functions for the leaves of records, lists and maps, so a
 * nested value passes through here piece by piece. References go on to the resolver, with this
 * reader along for its holder and its error messages.
 */
#include "engine/data/reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/data/references.h"
#include "engine/data/type_registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::string Shown(const Node& node) {
  return node.IsScalar() ? fmt::format("'{}'", node.text)
         : node.IsList() ? "a list"
         : node.IsMap()  ? "a map"
                         : "nothing";
}

// Expects a leading '#', which it skips unchecked. Eight digits carry the opacity in the lowest
// byte: #11223380 gives the colour 112233 and an alpha of 128/255, about 0.5. Comparing the end
// pointer rejects a text with a stray character behind valid digits.
std::optional<Color> ParseHexColor(std::string_view text) {
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
  return text.size() == 7 ? Color::FromHex(bits)
                          : Color::FromHex(bits >> 8).WithAlpha(static_cast<float>(bits & 255) / 255);
}

}  // namespace

void Reader::Fail(const Node& node, std::string_view message) const {
  node.Fail(holder ? fmt::format("{}: {}", holder->Path(), message) : message);
}

const std::string& Reader::Text(const Node& node) const {
  if (!node.IsScalar()) Fail(node, fmt::format("one value is expected here, not {}", Shown(node)));
  return node.text;
}

const std::vector<Node>& Reader::Items(const Node& node) const {
  if (!node.IsList()) Fail(node, fmt::format("a list is expected here, not {}; write it as [a, b]", Shown(node)));
  return node.items;
}

// A null node passes as well, so a record with nothing written keeps its defaults.
const std::vector<Node>& Reader::Entries(const Node& node) const {
  if (!node.IsMap() && !node.IsNull()) {
    Fail(node, fmt::format("a map is expected here, not {}; write it as {{name: value}}", Shown(node)));
  }
  return node.items;
}

const TypeInfo& Reader::Type(const Node& place, std::string_view name) const {
  const TypeRegistry& types = Service<TypeRegistry>();
  const TypeInfo* type = types.Find(name);
  if (!type) {
    Fail(place, fmt::format("unknown type '{}'; list it in its folder's types.cpp, or {}", name,
                            Suggest(name, types.Names())));
  }
  return *type;
}

// The match is exact: `True` and `yes` fail.
void Reader::Read(const Node& node, bool& value) {
  if (node.text != "true" && node.text != "false") Fail(node, fmt::format("write true or false, not {}", Shown(node)));
  value = node.text == "true";
}

void Reader::Read(const Node& node, double& value) {
  const std::optional<double> number = node.Number();
  if (!number) Fail(node, fmt::format("a number is expected here, not {}", Shown(node)));
  value = *number;
}

void Reader::Read(const Node& node, float& value) {
  double number = 0;
  Read(node, number);
  // Checked while still a double, because 1e39 does not fit into a float.
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail(node, fmt::format("{} is too large", node.text));
  value = static_cast<float>(number);
}

void Reader::Read(const Node& node, Quat& value) {
  Vec3 degrees;
  Read(node, degrees);
  // A single number has been copied to all three axes, so 90 arrives as (90, 90, 90); kUp keeps
  // only the y part.
  value = FromEuler(node.IsScalar() ? degrees * kUp : degrees);
}

void Reader::Read(const Node& node, Color& value) {
  const std::string& text = Text(node);
  // Splitting at the last sign applies the factors from left to right: "red*0.8/0.5" first sets
  // 0.5 aside, then reads "red*0.8" by the same route, and sets the opacity last. The recursion
  // ends at a text without a sign.
  if (const size_t sign = text.find_last_of("*/"); sign != std::string::npos) {
    Node part = node;
    float factor = 1;
    part.text = text.substr(sign + 1);
    Read(part, factor);
    part.text = text.substr(0, sign);
    Read(part, value);
    value = text[sign] == '/'
                ? value.WithAlpha(Clamp01(factor))
                : Color{Clamp01(value.r * factor), Clamp01(value.g * factor), Clamp01(value.b * factor), value.a};
    return;
  }
  // A palette entry has to be a hex colour itself: it can neither name another entry nor carry a
  // factor. Without a palette document only hex colours are understood.
  const Node* palette = text.starts_with('#') ? nullptr : assets.FindDocument("palette");
  const Node* named = palette ? palette->Find(text) : nullptr;
  const std::string& hex = named ? named->text : text;
  if (const std::optional<Color> color = hex.starts_with('#') ? ParseHexColor(hex) : std::nullopt) {
    value = *color;
    return;
  }
  Fail(node, fmt::format("'{}' is not a colour; write \"#RRGGBB\" in quotes, or a name of palette.yaml", text));
}

void Reader::ReadHandle(const Node& node, Ref<Object>& reference) const { reference = ResolveObject(node, *this); }

// Writes through a pointer to x, so the vector types must keep their floats side by side in axis
// order. One number fills every axis: 2 gives (2, 2, 2).
void Reader::ReadAxes(const Node& node, float* axes, size_t count) {
  if (!node.IsScalar() && Items(node).size() != count) Fail(node, fmt::format("{} numbers are expected here", count));
  for (size_t i = 0; i < count; ++i) Read(node.IsScalar() ? node : node.items[i], axes[i]);
}

// Returns the index in `names`, to which the caller adds kFirstEnumerator. Empty entries are slots
// without an enumerator, so an empty text must not match one.
int Reader::ReadName(const Node& node, const std::array<std::string_view, kEnumerators>& names) const {
  const auto found = std::ranges::find(names, Text(node));
  if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
  std::vector<std::string_view> known(names.begin(), names.end());
  std::erase(known, "");
  Fail(node, fmt::format("'{}' is not a choice here; {}", node.text, Suggest(node.text, known)));
}

int64_t Reader::ReadWhole(const Node& node, int64_t least, uint64_t most) const {
  int64_t number = 0;
  const char* end = Text(node).data() + node.text.size();
  const auto parsed = std::from_chars(node.text.data(), end, number);
  // The whole text must be used up, so "12.5" fails at the dot. cmp_greater is needed because
  // `most` is unsigned: with a plain comparison, -5 would turn into a huge number and fail for a
  // signed type.
  if (parsed.ec != std::errc() || parsed.ptr != end || number < least || std::cmp_greater(number, most)) {
    Fail(node, fmt::format("a whole number from {} to {} is expected here, not {}", least, most, Shown(node)));
  }
  return number;
}

// The caller casts the pointer straight to its own T*, so it has to come from type.cast; the
// address of the Component base may be a different one.
std::pair<void*, Lifetime> Reader::ReadComponent(const Node& node, std::string_view name) const {
  const TypeInfo& type = Type(node, name);
  Component& component = ResolveComponent(node, type, *this);
  return {type.cast(component), component.Life()};
}

// Call it only when some key of the node is not in `known`, as the search result is used
// unchecked.
void Reader::FailUnknownField(const Node& node, std::string_view type,
                              const std::vector<std::string_view>& known) const {
  const Node& stranger =
      *std::ranges::find_if(node.items, [&](const Node& entry) { return std::ranges::count(known, entry.key) == 0; });
  Fail(stranger, fmt::format("{} has no field '{}'; {}", type, stranger.key, Suggest(stranger.key, known)));
}

// A required field whose entry is null ends here too, just like one that is missing.
void Reader::FailLeftOut(const Node& node, std::string_view type, std::string_view field) const {
  Fail(node, fmt::format("{} needs '{}'; set it", type, field));
}

}  // namespace engine
