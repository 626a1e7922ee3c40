#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {

class Component;

/// Whether a re-parented object keeps its place in the world or its local figures.
enum class Keep { World, Local };

/// A named node of the scene with a transform, children and components. Its parent owns it; all else holds a Ref.
class Object final : public Tracked {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  std::string name;
  std::string tag;  ///< What kind of thing this is to a trigger.
  Layer layer = Layer::World;

  /// "/Canvas/Shop/Close".
  std::string Path() const;

  // ---- The tree

  /// Null for the world's root alone.
  Object* Parent() const { return parent; }

  /// In order. Do not re-parent or add children while walking this.
  std::span<Object* const> Children() const { return children; }
  int ChildCount() const { return Count(children); }
  Object& Child(int index) const { return *At(children, index); }

  /// Follows a path of names, "." and ".."; one that starts with "/" starts at the root. Null when it leads nowhere.
  Object* Find(std::string_view path);

  /// Whether this is `other` or lies below it.
  bool IsWithin(const Object& other) const;

  /// A new empty last child, switched on, on this object's layer.
  Object& AddChild(std::string childName);

  /// Becomes the last child of `newParent`.
  void SetParent(Object& newParent, Keep keep = Keep::World);

  /// Moves to the top of the scene, staying where it is in the world.
  void Unparent();

  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  /// Changes whenever anything at or below this object is added, removed, reordered or switched.
  uint32_t TreeVersion() const { return treeVersion; }

  // ---- Life

  /// The object's own switch.
  bool IsActive() const { return active; }

  /// Whether it and all above it are switched on.
  bool IsActiveInScene() const { return activeInScene; }

  /// Components wake, are enabled and are disabled inside this call. Switching off ends their routines.
  void SetActive(bool on);

  /// At the end of the frame, with all below it.
  void Destroy();

  /// Moves to the top of the scene and stays when another scene is loaded.
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const { return isKept || (parent && parent->IsKeptAcrossScenes()); }

  // ---- Components

  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  /// Adds a component from code. It wakes inside the call if the object is active.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    WakeAttached(added);
    return added;
  }

  /// The first component that is a T, or null.
  template <class T>
  T* TryGet() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The first component that is a T; throws when there is none.
  template <class T>
  T& Get() const {
    T* found = TryGet<T>();
    if (!found) ThrowMissing(kTypeName<T>);
    return *found;
  }

  /// The first T on this object or below it, depth first, switched on or not; or null.
  template <class T>
  T* FindBelow() const {
    T* found = TryGet<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->FindBelow<T>();
    return found;
  }

  /// The nearest T on this object or above it, or null.
  template <class T>
  T* FindAbove() const {
    T* found = TryGet<T>();
    return found || !parent ? found : parent->FindAbove<T>();
  }

  /// Calls `visit(Object&)` for this object and all below it, parents first.
  template <class Visitor>
  void ForEachBelow(Visitor&& visit) {
    visit(*this);
    for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachBelow(visit);
  }

  // ---- The transform

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position) { Change(localPosition, position); }
  void SetLocalRotation(Quat rotation) { Change(localRotation, rotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) { Change(localScale, scale); }

  Vec3 Position() const { return parent && !parent->parent ? localPosition : Vec3(WorldMatrix()[3]); }
  Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

  /// Exact unless a parent is scaled unevenly and this object is turned.
  Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }

  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }

  /// Turns its forward to a point of the world. Its own position leaves it as it is.
  void LookAt(Vec3 point);

  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }

  /// An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  const Mat4& WorldMatrix() const {
    if (worldIsStale) RefreshWorld();
    return world;
  }

  /// Changes whenever the world matrix may have: the cheap way to notice that something has moved.
  uint32_t PoseVersion() const {
    if (worldIsStale) RefreshWorld();
    return poseVersion;
  }

 private:
  friend class World;
  friend class ObjectBuilder;

  Object() = default;

  template <class T>
  void Change(T& field, const T& value) {
    field = value;
    if (!worldIsStale) MarkWorldStale();
  }
  void MarkWorldStale();
  void RefreshWorld() const;

  void Attach(std::unique_ptr<Component> component);
  void WakeAttached(Component& component);
  void LeaveParent();
  void MarkTreeChanged();
  void RefreshActivity();
  [[noreturn]] void ThrowMissing(std::string_view type) const;

  Vec3 localPosition = kZero;
  Quat localRotation = kUnturned;
  Vec3 localScale = kOne;
  mutable bool worldIsStale = true;  ///< If set, it is set for all below too.
  bool active = true;
  bool activeInScene = true;
  bool isBeingBuilt = false;  ///< Counts as switched off until its fields are bound.
  bool isKept = false;
  bool isEnding = false;
  mutable uint32_t poseVersion = 0;
  uint32_t treeVersion = 0;
  mutable Mat4 world{1};
  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
