/*
 * Finds objects and components by walking the live object tree from the place where a path was
 * written. WrittenOn picks the starting object, Follow takes a path step by step, and Nearest
 * serves `^`. Nothing is remembered between calls, so the objects and components that a path means
 * must exist by the time it is resolved. A path that leads nowhere or is ambiguous ends in the
 * reader's Fail.
 */
#include "engine/data/references.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/type_registry.h"

namespace engine {
namespace {

// An argument of a template may end up on an object deep inside it, but is meant from outside.
// With writtenAbove at 2, the search starts two parents above the holder, or at the top if that
// comes sooner.
Object& WrittenOn(const Node& path, const Reader& reader) {
  if (!reader.holder) reader.Fail(path, "an asset cannot refer to an object of a scene");
  Object* object = reader.holder;
  for (int i = 0; i < path.writtenAbove && object->Parent(); ++i) object = object->Parent();
  return *object;
}

Object& Follow(Object& from, std::string_view rest, const Node& path, const Reader& reader) {
  if (rest.empty()) return from;
  const std::string_view step = rest.substr(0, rest.find('/'));
  Object* next = from.Find(step);
  if (!next) {
    std::vector<std::string_view> names;
    for (const Object* child : from.Children()) names.push_back(child->name);
    reader.Fail(path, fmt::format("'{}' leads nowhere: {} has no child '{}'; {}", path.text, from.Path(), step,
                                  Suggest(step, names)));
  }
  // At the top, a namesake is a later copy of an object that is kept across scenes, and about to go.
  if (from.Parent() && std::ranges::count(from.Children(), step, &Object::name) > 1) {
    reader.Fail(path, fmt::format("{} has several children called '{}'; name them apart", from.Path(), step));
  }
  // For "A/B" the rest is "B", and after that nothing. The minimum keeps the last step, which has
  // no slash behind it, from starting past the end, where substr throws.
  return Follow(*next, rest.substr(std::min(step.size() + 1, rest.size())), path, reader);
}

Component& Nearest(Object& from, const TypeInfo& type, const Node& path, const Reader& reader) {
  for (Object* above = &from; above; above = above->Parent()) {
    if (Component* found = type.FindOn(*above)) return *found;
  }
  // The scope widens one parent at a time and stops at the first that holds a match, so two
  // matches farther out do no harm if there is one close by.
  std::vector<Component*> found;
  for (Object* scope = &from; scope && found.empty(); scope = scope->Parent()) {
    scope->ForEachBelow([&](Object& object) {
      if (Component* component = type.FindOn(object)) found.push_back(component);
    });
  }
  if (found.empty()) reader.Fail(path, fmt::format("the scene has no {}; add one", type.name));
  if (found.size() > 1 && !found[0]->Self().IsKeptAcrossScenes()) {
    reader.Fail(path, fmt::format("both {} and {} have a {}; give the path of the one that is meant",
                                  found[0]->Self().Path(), found[1]->Self().Path(), type.name));
  }
  return *found[0];
}

}  // namespace

Object& ResolveObject(const Node& path, const Reader& reader) {
  const std::string_view text = reader.Text(path);
  Object& here = WrittenOn(path, reader);
  if (text.starts_with('/')) return Follow(*here.Find("/"), text.substr(1), path, reader);
  if (text.starts_with('.')) return Follow(here, text, path, reader);
  // Whoever passes an argument does not mean the template's insides, unless nothing else has that name.
  const std::string_view first = text.substr(0, text.find('/'));
  // Only the first step selects the scope. If the nearest A has no B, "A/B" fails, even if an A
  // farther out has one.
  for (Object* scope = path.isArgument ? here.Parent() : &here; scope; scope = scope->Parent()) {
    if (scope->Find(first)) return Follow(*scope, text, path, reader);
  }
  // For an argument, this is the turn of the template's own children. Otherwise the first step is
  // already known to be missing, and Follow reports it with a suggestion.
  return Follow(here, text, path, reader);
}

Component& ResolveComponent(const Node& path, const TypeInfo& type, const Reader& reader) {
  if (path.text == "^") return Nearest(WrittenOn(path, reader), type, path, reader);
  Object& object = ResolveObject(path, reader);
  Component* component = type.FindOn(object);
  if (!component) reader.Fail(path, fmt::format("{} has no {}; add one or correct the path", object.Path(), type.name));
  return *component;
}

}  // namespace engine
