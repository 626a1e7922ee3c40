#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

struct Node;
class Object;
class Reader;

/// What a widget hands to a bound method that takes a value and was given none in the data.
struct ActionValue {
  ActionValue() = default;
  ActionValue(double number) : number(number) {}
  ActionValue(std::string_view text) : text(text) {}

  double number = 0;  ///< A flag is 0 or 1.
  std::string_view text;
};

/// Methods that the data has chosen to call: `Class.Method`, `Class.Method(3)`, `Path/To/Object:Class.Method`, or a
/// list of them. Without a path the nearest component of that class is meant. As a bound field it may be left out.
class Actions {
 public:
  struct Action {
    std::string label;  ///< "Class.Method(3)".
    Callback<const ActionValue&> call;
  };

  /// Binds actions as seen from `holder`. Throws a DataError.
  static Actions Bind(const Node& node, Object& holder);

  void Invoke(const ActionValue& value = {}) const {
    for (const Action& action : actions) action.call(value);
  }

  const std::vector<Action>& All() const { return actions; }
  bool IsEmpty() const { return actions.empty(); }

  void ReadData(const Node& node, Reader& reader);

 private:
  std::vector<Action> actions;
};

}  // namespace engine
