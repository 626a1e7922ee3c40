/*
 * Turns expanded nodes into a tree of objects, with most of the component work put off. Add makes
 * the objects and attaches their components at once, but only queues each component with its type
 * and node; Bind fills the fields from that queue, and Wake hands the finished objects over to the
 * world. Everything has to be added before Bind, since a reference can only lead to an object that
 * already exists. The objects belong to the builder until Wake empties `tops`.
 */
#include "engine/data/object_builder.h"

#include <fmt/core.h>

#include "engine/data/type_registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The entries of an object that are not components.
struct Placement {
  std::string name = "Object";
  std::string tag;
  std::optional<Layer> layer;
  bool active = true;
  Vec3 at = kZero;
  Quat turn = kUnturned;
  Vec3 scale = kOne;

  BIND_FIELDS(name, tag, layer, active, at, turn, scale)
};

// Case alone decides: `Camera` is a component, `layer` is not, nor is an entry with an empty key.
bool IsComponent(const Node& entry) { return entry.key[0] >= 'A' && entry.key[0] <= 'Z'; }

Placement ReadPlacement(const Node& description, Reader& reader) {
  Node entries = description.Blank(Node::Kind::Map);
  for (const Node& entry : reader.Entries(description)) {
    // Components must not get through, because ReadFields fails on a key that it does not know.
    if (!IsComponent(entry) && entry.key != "children") entries.items.push_back(entry);
  }
  // A widget has no use for z.
  if (Node* at = entries.Find("at"); at && at->items.size() == 2) {
    // A Vec3 takes exactly three numbers from a list, so [3, 4] becomes [3, 4, 0].
    at->items.push_back({.kind = Node::Kind::Scalar, .text = "0"});
  }
  Placement placement;
  reader.ReadFields(entries, placement, {"children", "use", "with"});
  return placement;
}

}  // namespace

ObjectBuilder::~ObjectBuilder() {
  for (Object* top : tops) {
    top->LeaveParent();
    delete top;
  }
}

Object& ObjectBuilder::Add(const Node& description, Object& parent) {
  // It is in `tops` before Fill runs, so that the destructor removes it if Fill throws.
  Object& top = *tops.emplace_back(&parent.AddChild(""));
  top.isBeingBuilt = true;
  top.activeInScene = false;
  Fill(top, description);
  return top;
}

void ObjectBuilder::Fill(Object& object, const Node& description) {
  // Set ahead of the other entries, so that an error in them shows a path with this name.
  if (const Node* name = description.Find("name")) object.name = name->text;
  Reader reader(Service<AssetStore>(), &object);
  Placement placement = ReadPlacement(description, reader);
  object.name = std::move(placement.name);
  object.tag = std::move(placement.tag);
  object.layer = placement.layer.value_or(object.layer);
  object.active = placement.active;
  object.localPosition = placement.at;
  object.localRotation = placement.turn;
  object.localScale = placement.scale;

  for (const Node& entry : description.items) {
    // `none` as the value leaves the component out.
    if (IsComponent(entry) && entry.text != "none") AddComponent(object, entry);
  }
  if (const Node* children = description.Find("children")) {
    for (const Node& child : children->items) Fill(object.AddChild(""), child);
  }
}

void ObjectBuilder::AddComponent(Object& object, const Node& data) {
  Reader reader(Service<AssetStore>(), &object);
  const TypeInfo& type = reader.Type(data, data.key);
  if (!type.create) reader.Fail(data, fmt::format("{} is only a base; name a class derived from it", type.name));
  object.Attach(type.create());
  Component& component = *object.components.back();
  if (const Node* enabled = data.Find("enabled")) reader.Read(*enabled, component.enabled);
  if (const Node* wakeOrder = data.Find("wakeOrder")) reader.Read(*wakeOrder, component.wakeOrder);
  components.push_back({&component, &type, &data});
}

void ObjectBuilder::Bind() {
  AssetStore& assets = Service<AssetStore>();
  for (const auto& [component, type, data] : components) {
    Reader reader(assets, &component->Self());
    type->read(*component, *data, reader);
  }
  // A second pass, so that OnBound finds the fields of all queued components already read.
  for (const auto& [component, type, data] : components) {
    try {
      component->OnBound();
    } catch (const std::exception& error) {
      Reader(assets, &component->Self()).Fail(*data, fmt::format("{}: {}", type->name, error.what()));
    }
  }
}

void ObjectBuilder::Wake() {
  // With `tops` empty, the destructor no longer deletes what is about to wake.
  const std::vector<Object*> built = std::exchange(tops, {});
  for (Object* top : built) top->isBeingBuilt = false;
  World::Current().RefreshActivity(built);
}

}  // namespace engine
