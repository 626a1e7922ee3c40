#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "engine/data/asset_store.h"
#include "engine/data/template.h"

namespace engine {

struct TypeInfo;

/// A field that the data must set.
template <class T>
inline constexpr bool kIsRequired = std::is_same_v<T, Template>;
template <class T>
inline constexpr bool kIsRequired<Ref<T>> = true;
template <class T>
inline constexpr bool kIsRequired<Asset<T>> = true;

/// Turns nodes into values. It knows flags, numbers, texts, enumerations, vectors, colours, references, assets, lists,
/// optionals, maps and records; any other type brings `void ReadData(const Node&, Reader&)`.
///
/// An asset is read from YAML like any value, unless its type has `static T Load(AssetStore&, std::string_view name)`.
class Reader {
 public:
  /// `holder` is the object that references are seen from; an asset has none.
  explicit Reader(AssetStore& assets, Object* holder = nullptr) : assets(assets), holder(holder) {}

  AssetStore& assets;
  Object* const holder;

  /// Throws a DataError with the file, the line and the holder's path.
  [[noreturn]] void Fail(const Node& node, std::string_view message) const;

  /// Each fails unless the node is of that kind.
  const std::string& Text(const Node& node) const;
  const std::vector<Node>& Items(const Node& node) const;
  const std::vector<Node>& Entries(const Node& node) const;

  /// The registered type of that name.
  const TypeInfo& Type(const Node& place, std::string_view name) const;

  template <class T>
  T Read(const Node& node) {
    T value{};
    Read(node, value);
    return value;
  }

  void Read(const Node& node, bool& value);
  void Read(const Node& node, double& value);
  void Read(const Node& node, float& value);
  void Read(const Node& node, std::string& value) { value = Text(node); }

  /// A list of numbers, or one number for every axis.
  void Read(const Node& node, Vec2& value) { ReadAxes(node, &value.x, 2); }
  void Read(const Node& node, Vec3& value) { ReadAxes(node, &value.x, 3); }
  void Read(const Node& node, Vec4& value) { ReadAxes(node, &value.x, 4); }

  /// Euler angles, or one number for a turn about y.
  void Read(const Node& node, Quat& value);

  /// "#RRGGBB", "#RRGGBBAA" or a name of the palette; "*0.8" after it darkens, and "/0.5" after that sets the opacity.
  void Read(const Node& node, Color& value);

  /// Data that is read later, or by someone else.
  void Read(const Node& node, Node& value) { value = node; }

  template <class T>
  void Read(const Node& node, std::optional<T>& value) {
    Read(node, value.emplace());
  }

  template <class T>
  void Read(const Node& node, std::vector<T>& values) {
    values.clear();
    values.reserve(node.items.size());
    for (const Node& item : Items(node)) values.push_back(item.IsNull() ? Absent<T>(item) : Read<T>(item));
  }

  template <class T, size_t N>
  void Read(const Node& node, std::array<T, N>& values) {
    if (Items(node).size() != N) Fail(node, "a list of " + std::to_string(N) + " is expected here");
    for (size_t i = 0; i < N; ++i) Read(node.items[i], values[i]);
  }

  template <class Key, class T, class Order>
  void Read(const Node& node, std::map<Key, T, Order>& values) {
    for (const Node& entry : Entries(node)) {
      Node key = entry.Blank(Node::Kind::Scalar);
      key.text = entry.key;
      Read(entry, values[Read<Key>(key)]);
    }
  }

  template <class T>
  void Read(const Node& node, T& value) {
    if constexpr (requires { value.ReadData(node, *this); }) {
      value.ReadData(node, *this);
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(ReadName(node, kEnumNames<T>) + kFirstEnumerator);
    } else if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(ReadWhole(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (Record<T>) {
      ReadFields(node, value);
    } else {
      ReadHandle(node, value);
    }
  }

  /// Reads a map into the bound fields. A key that is neither a field nor one of `others` fails.
  template <class T>
  void ReadFields(const Node& node, T& record, std::initializer_list<std::string_view> others = {}) {
    size_t understood = 0;
    for (const std::string_view other : others) understood += node.Find(other) != nullptr;
    ForEachField(record, [&](std::string_view name, auto&) { understood += node.Find(name) != nullptr; });
    if (understood < Entries(node).size()) {
      std::vector<std::string_view> known = others;
      ForEachField(record, [&](std::string_view name, auto&) { known.push_back(name); });
      FailUnknownField(node, kTypeName<T>, known);
    }
    ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
      if (const Node* entry = node.Find(name); entry && !entry->IsNull()) {
        Read(*entry, field);
      } else if constexpr (kIsRequired<Field>) {
        FailLeftOut(node, kTypeName<T>, name);
      }
    });
  }

  /// The asset that a name, or a map written in place, stands for.
  template <class T>
  Asset<T> ReadAsset(const Node& node) {
    static constexpr char kTypeKey = 0;
    if constexpr (requires { T::Load(assets, std::string_view()); }) {
      std::shared_ptr<const void>& slot = assets.Slot(&kTypeKey, Text(node));
      try {
        if (!slot) slot.reset(new T(T::Load(assets, node.text)));
      } catch (const std::exception& error) {
        Fail(node, error.what());
      }
      return Asset<T>(static_cast<const T*>(slot.get()));
    } else {
      const Node& expanded = assets.Expanded(node);
      std::shared_ptr<const void>& slot = assets.Slot(&kTypeKey, expanded);
      if (!slot) {
        // In its place before it is read, so that assets may refer to each other.
        const auto asset = std::make_shared<T>();
        slot = asset;
        Reader(assets).Read(expanded, *asset);
      }
      return Asset<T>(static_cast<const T*>(slot.get()));
    }
  }

 private:
  template <class T>
  void ReadHandle(const Node& node, Asset<T>& asset) {
    asset = ReadAsset<T>(node);
  }

  void ReadHandle(const Node& node, Ref<Object>& reference) const;

  template <class T>
  void ReadHandle(const Node& node, Ref<T>& reference) const {
    const auto [target, life] = ReadComponent(node, kTypeName<T>);
    reference = Ref<T>(static_cast<T*>(target), life);
  }

  template <class T>
  T Absent(const Node& item) const {
    if (kIsRequired<T>) Fail(item, "an entry of this list is empty; set it or remove it");
    return T{};
  }

  void ReadAxes(const Node& node, float* axes, size_t count);
  int ReadName(const Node& node, const std::array<std::string_view, kEnumerators>& names) const;
  int64_t ReadWhole(const Node& node, int64_t least, uint64_t most) const;
  std::pair<void*, Lifetime> ReadComponent(const Node& node, std::string_view type) const;
  [[noreturn]] void FailUnknownField(const Node& node, std::string_view type,
                                     const std::vector<std::string_view>& known) const;
  [[noreturn]] void FailLeftOut(const Node& node, std::string_view type, std::string_view field) const;
};

template <class T>
Asset<T> AssetStore::Load(std::string_view name) {
  return Reader(*this).ReadAsset<T>({.kind = Node::Kind::Scalar, .text = std::string(name)});
}

}  // namespace engine
