/*
 * Turns template data, named or written in place, into objects of the scene. Reading a Template
 * only files its source in a shared store keyed by canonical content, so equal data shares one
 * entry, and the expanded form is fetched when an object is first made. Making an object always
 * runs in the order add, bind, wake. CheckTemplates walks the same store and builds each source
 * once, stopping short of the wake.
 */
#include "engine/data/template.h"

#include <map>

#include "engine/data/object_builder.h"
#include "engine/data/reader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The service that keeps one copy of each template's source.
struct TemplateSources {
  struct Source {
    Node node;
    Ref<Object> namedBy;  ///< Stands in for the parent when the template is checked.
    bool isChecked = false;
  };

  const Node& Keep(const Node& node, AssetStore& assets, Object* namedBy) {
    const Node* name = node.IsMap() ? node.Find("use") : &node;
    if (name && !assets.FindDocument(name->text)) name->Fail(assets.ExplainMissing(name->text));
    // A std::map never moves its entries, so the pointers that Templates keep to `node` stay good
    // while more sources are added.
    Source& source = byContent.try_emplace(node.Canonical(), Source{node}).first->second;
    if (!source.namedBy) source.namedBy = namedBy;
    return source.node;
  }

  std::map<std::string, Source> byContent;
};

}  // namespace

Template Template::Named(std::string_view name) {
  Template named;
  const Node node{.kind = Node::Kind::Scalar, .text = std::string(name)};
  named.source = &Service<TemplateSources>().Keep(node, Service<AssetStore>(), nullptr);
  return named;
}

void Template::ReadData(const Node& node, Reader& reader) {
  source = &Service<TemplateSources>().Keep(node, reader.assets, reader.holder);
  // A second read may choose another source, so the expansion of the old one must be dropped.
  expanded = nullptr;
}

const Node& Template::Description() const {
  if (!source) ThrowEmptyReference("Template");
  if (!expanded) expanded = &Service<AssetStore>().Expanded(*source);
  return *expanded;
}

Object& Template::Create() const { return Create(World::Current().Root()); }

Object& Template::Create(Object& parent) const {
  ObjectBuilder builder;
  Object& object = builder.Add(Description(), parent);
  builder.Bind();
  builder.Wake();
  return object;
}

Object& Template::CreateAt(Object& parent, Vec3 position, Quat rotation) const {
  ObjectBuilder builder;
  Object& object = builder.Add(Description(), parent);
  // Placed between Add and Bind, so that binding sees the final position as well.
  object.SetPosition(position);
  object.SetRotation(rotation);
  builder.Bind();
  builder.Wake();
  return object;
}

void CheckTemplates() {
  // Building a template may file the ones it names. One that sorts before the present entry is
  // missed by this pass, so passes repeat until one finds nothing new.
  for (bool anyNew = true; std::exchange(anyNew, false);) {
    for (auto& [content, source] : Service<TemplateSources>().byContent) {
      if (std::exchange(source.isChecked, true)) continue;
      anyNew = true;
      ObjectBuilder builder;
      builder.Add(Service<AssetStore>().Expanded(source.node),
                  source.namedBy ? *source.namedBy : World::Current().Root());
      builder.Bind();
    }
  }
}

}  // namespace engine
