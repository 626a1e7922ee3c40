/*
 * Resolves the text by which a command names something in the scene: a path from the root, a class
 * with an optional member, or a call that a widget makes. Each way yields a list of matches, from
 * which the index after # picks one; without an index the first is taken. No match, or fewer than
 * the index asks for, becomes a Failure.
 */
#include "tools/drive/targets.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/type_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "tools/drive/arguments.h"

namespace drive {
namespace {

using engine::FieldView;
using engine::Object;
using Objects = std::vector<Object*>;

/// Takes "#2" off the end, and gives the index that it stands for.
std::optional<size_t> TakeIndex(std::string_view& target) {
  const size_t hash = target.rfind('#');
  const std::optional<double> number = hash == target.npos ? std::nullopt : ParseNumber(target.substr(hash + 1));
  // A # with no number after it is left as part of the name.
  if (!number) return std::nullopt;
  if (*number < 1 || *number > 1e9) throw Failure("matches count from #1");
  // For "Shop.rows #2" the space before the # goes too, which leaves "Shop.rows" and the index 1.
  target = target.substr(0, target.find_last_not_of(' ', hash - 1) + 1);
  return static_cast<size_t>(*number) - 1;
}

/// Siblings may share a name, as the rows of a list do.
void CollectAt(Object& from, std::string_view path, Objects& found) {
  // An empty path means that every step has matched: for A/B the rest is B below A, then nothing
  // below B, which is added. Hidden objects are added too.
  if (path.empty()) return found.push_back(&from);
  const std::string_view step = path.substr(0, path.find('/'));
  for (Object* child : from.Children()) {
    if (child->name == step) CollectAt(*child, path.substr(std::min(step.size() + 1, path.size())), found);
  }
}

// One object to a match, so that #2 on a list field picks its second object, and readers of a
// match may rely on front().
void AddEach(const Objects& objects, std::vector<FieldView>& matches) {
  for (Object* object : objects) matches.emplace_back(Objects{object});
}

std::vector<FieldView> MatchClass(std::string_view name, std::string_view member) {
  const engine::TypeRegistry& types = engine::Service<engine::TypeRegistry>();
  const engine::TypeInfo* type = types.Find(name);
  if (!type) throw Failure(fmt::format("unknown class '{}'; {}", name, engine::Suggest(name, types.Names())));

  std::vector<FieldView> matches;
  engine::World::Current().Root().ForEachBelow([&](Object& object) {
    engine::Component* component = object.IsActiveInScene() ? type->FindOn(object) : nullptr;
    if (!component) return;
    // A member that the class lacks gives no match rather than a Failure, which lets FindTarget
    // try the whole name as a call.
    const std::optional<FieldView> field = member.empty() ? Objects{&object} : type->findField(*component, member);
    if (const Objects* objects = field ? std::get_if<Objects>(&*field) : nullptr) {
      AddEach(*objects, matches);
    } else if (field) {
      matches.push_back(*field);
    }
  });
  return matches;
}

/// Without an index, a widget that a tap would reach comes before those that lie under a dialog.
std::vector<FieldView> MatchCall(std::string_view call, bool keepsOrder) {
  Objects callers = engine::ObjectsThatCall(call);
  if (!keepsOrder)
    std::ranges::stable_partition(callers, [](Object* each) { return engine::PixelThatReaches(*each).has_value(); });
  std::vector<FieldView> matches;
  AddEach(callers, matches);
  return matches;
}

}  // namespace

FieldView FindTarget(std::string_view target) {
  const std::optional<size_t> index = TakeIndex(target);
  std::vector<FieldView> matches;
  if (target.starts_with('/')) {
    Objects found;
    CollectAt(engine::World::Current().Root(), target.substr(1), found);
    AddEach(found, matches);
  } else {
    const std::string_view name = target.substr(0, target.find('.'));
    matches = MatchClass(name, target.substr(std::min(name.size() + 1, target.size())));
    // With an index the callers keep their own order, so that what #2 means does not change with
    // whatever covers them at the moment.
    if (matches.empty()) matches = MatchCall(target, index.has_value());
  }
  if (matches.empty()) throw Failure(fmt::format("nothing that is active matches '{}'", target));
  // An empty optional compares less than any size, so a target without an index passes.
  if (index >= matches.size()) throw Failure(fmt::format("'{}' has only {} match(es)", target, matches.size()));
  return matches[index.value_or(0)];
}

Object& FindObject(std::string_view target) {
  const FieldView found = FindTarget(target);
  const Objects* objects = std::get_if<Objects>(&found);
  if (!objects || !objects->front()) throw Failure(fmt::format("'{}' refers to no object", target));
  return *objects->front();
}

}  // namespace drive
