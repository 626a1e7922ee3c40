/*
 * Keeps the scene's tree: paths, parentage, switches and transforms. A change of the tree raises
 * treeVersion from there up to the root, while a change of a transform marks the matrices below it
 * stale, to be computed when next asked for. Waking components, refreshing activity and delayed
 * destruction are left to the World.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// `a` over `b`, with `fallback` on the axes where `b` is nothing.
Vec3 Divide(Vec3 a, Vec3 b, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(b[axis]) > 1e-12f) fallback[axis] = a[axis] / b[axis];
  }
  return fallback;
}

}  // namespace

Object::~Object() {
  EndLife();
  // Children go before this object's own components, which then go last to first.
  for (Object* child : children) delete child;
  while (!components.empty()) components.pop_back();
}

std::string Object::Path() const {
  if (!parent) return "/";
  // A child of the root leaves out its parent's "/", or the path would start with two.
  return (parent->parent ? parent->Path() : "") + "/" + name;
}

Object* Object::Find(std::string_view path) {
  if (path.empty()) return this;
  // The path climbs unchanged to the root, and only there loses its slash.
  if (path[0] == '/') return parent ? parent->Find(path) : Find(path.substr(1));
  const std::string_view step = path.substr(0, path.find('/'));
  // "Shop/Close" splits into "Shop" and "Close". After a last step the rest is empty, which ends
  // the search at that child.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Find(rest);
  if (step == "..") return parent ? parent->Find(rest) : nullptr;
  const auto child = std::ranges::find(children, step, &Object::name);
  return child == children.end() ? nullptr : (*child)->Find(rest);
}

bool Object::IsWithin(const Object& other) const { return this == &other || (parent && parent->IsWithin(other)); }

Object& Object::AddChild(std::string childName) {
  Object& child = *children.emplace_back(new Object);
  child.name = std::move(childName);
  child.parent = this;
  child.layer = layer;
  // Copied directly, as a new child has no components to wake.
  child.activeInScene = activeInScene;
  MarkTreeChanged();
  return child;
}

void Object::SetParent(Object& newParent, Keep keep) {
  // IsWithin counts the object itself, so that is refused too. A loop in the tree would make every
  // walk up to the root endless.
  if (newParent.IsWithin(*this)) throw InvalidOperation(fmt::format("{} cannot be put inside itself", Path()));
  if (&newParent == parent) return;
  // This must come before LeaveParent and the new parent: Position, Rotation and Scale still read
  // the old one.
  if (keep == Keep::World) {
    localPosition = newParent.ToLocal(Position());
    localRotation = glm::normalize(Inverse(newParent.Rotation()) * Rotation());
    // On an axis where the new parent's scale is nothing, the local scale stays as it was.
    localScale = Divide(Scale(), newParent.Scale(), localScale);
  }
  LeaveParent();
  parent = &newParent;
  parent->children.push_back(this);
  // LeaveParent has marked the old ancestors; this marks the object and the new ones.
  MarkTreeChanged();
  MarkWorldStale();
  RefreshActivity();
}

void Object::Unparent() { SetParent(World::Current().Root()); }

int Object::SiblingIndex() const {
  return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
  if (!parent) return;
  // The index counts places with the object already taken out: of A, B, C, moving A to 1 gives B,
  // A, C.
  LeaveParent();
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void Object::SetActive(bool on) {
  if (active == on) return;
  active = on;
  MarkTreeChanged();
  RefreshActivity();
}

void Object::Destroy() { World::Current().DestroyLater(*this); }

void Object::KeepAcrossScenes() {
  Unparent();
  isKept = true;
}

void Object::SetPosition(Vec3 position) {
  // Directly below the root, local and world positions count as the same, as they do in Position.
  SetLocalPosition(parent && parent->parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Object::LookAt(Vec3 point) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  if (!parent) return worldPoint;
  // Undoes the transforms from the root down, each as position, rotation, then scale. For a
  // position of (1, 0, 0) and a scale of 2 below a plain root, (5, 0, 0) becomes (2, 0, 0).
  return Divide(Inverse(localRotation) * (parent->ToLocal(worldPoint) - localPosition), localScale, kZero);
}

void Object::MarkWorldStale() {
  worldIsStale = true;
  for (Object* child : children) {
    // All below a stale child is stale already, so it can be skipped.
    if (!child->worldIsStale) child->MarkWorldStale();
  }
}

void Object::RefreshWorld() const {
  world = Compose(localPosition, localRotation, localScale);
  // This refreshes stale ancestors first. No fresh object is thus left below a stale one, which
  // the skip in MarkWorldStale relies on.
  if (parent) world = parent->WorldMatrix() * world;
  worldIsStale = false;
  ++poseVersion;
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->self = this;
  components.push_back(std::move(component));
  MarkTreeChanged();
}

void Object::WakeAttached(Component& component) { World::Current().Settle(component); }

void Object::LeaveParent() {
  // The parent pointer itself stays set: SetParent replaces it, and SetSiblingIndex goes on using
  // it.
  std::erase(parent->children, this);
  parent->MarkTreeChanged();
}

void Object::MarkTreeChanged() {
  for (Object* object = this; object; object = object->parent) ++object->treeVersion;
}

void Object::RefreshActivity() { World::Current().RefreshActivity(std::array{this}); }

void Object::ThrowMissing(std::string_view type) const {
  throw InvalidOperation(fmt::format("{} has no {}", Path(), type));
}

}  // namespace engine
