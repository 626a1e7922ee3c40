#pragma once

#include "platform/json/records.h"

namespace pelmora {

/// Reads and writes a list as an object whose one key is "Items".
class JsonHelper {
 public:
  template <class T>
  static std::optional<std::vector<T>> FromJson(std::string_view json) {
    std::optional<Wrapper<T>> wrapper = platform::ParseJson<Wrapper<T>>(json);
    if (!wrapper) return std::nullopt;
    return std::move(wrapper->Items);
  }

  template <class T>
  static std::string ToJson(std::vector<T> items, bool prettyPrint = false) {
    return platform::ToJson(Wrapper<T>{std::move(items)}).Text(prettyPrint);
  }

 private:
  template <class T>
  struct Wrapper {
    std::vector<T> Items;

    BIND_FIELDS(Items)
  };
};

}  // namespace pelmora
