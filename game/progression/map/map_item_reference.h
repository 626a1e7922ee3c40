#pragma once

#include "engine/text/localized_string.h"
#include "framework/vocabulary.h"

namespace engine {
struct Material;
class Model;
}  // namespace engine

namespace pelmora {

class ClickColliderEventController;
enum class ClickType;

/// What a place on the world map stands for: its name, as the map shows it.
struct MapInfo {
  int Id = 0;
  engine::LocalizedString Name;

  BIND_FIELDS(Id, Name)
};

/// A model of a place on the map and the look it is to have.
struct MeshReference {
  Ref<engine::Model> meshRenderer;
  OptionalAsset<engine::Material> material;  ///< Its own look; none for the plain one.

  BIND_FIELDS(meshRenderer, material)
};

/// One place on the world map: it shows whether its city is locked, opened, new or the one being played, and tells
/// when it is tapped. The n-th place stands for the n-th city of the CityManager.
class MapItemReference : public Component {
 public:
  void Refresh(bool inList, bool active, bool current, int index, bool firstEnter);
  void SetState(bool selected);
  void OnClick();

  OptionalAsset<pelmora::MapInfo> MapInfo;  ///< None for a place without a city.
  Ref<Object> LookAtTransform;              ///< Where the overview looks.
  Ref<Object> CityTransform;                ///< Where the zoom goes.

  Event<MapItemReference&> OnClickMap;

  bool InList = false;
  bool Active = false;   ///< Opened.
  bool Current = false;  ///< The city being played.
  int Index = 0;
  bool FirstEnter = false;  ///< Opened and never entered.

 private:
  void OnWake() override;
  void OnClickType(ClickType type);
  void Show(const std::vector<Ref<Object>>& objects, bool on);

  std::vector<MeshReference> meshReferences;
  std::vector<Ref<Object>> newObjects, deActiveObjects, activeObjects, activeAnimationObjects, currentObjects,
      comingSoonObjects;
  Ref<ClickColliderEventController> clickColliderEventController;
  Asset<engine::Material> off;  ///< The look of a locked place.
  bool mouseExitBeforeMouseUp = false;

  BIND_FIELDS(MapInfo, LookAtTransform, CityTransform, meshReferences, newObjects, deActiveObjects, activeObjects,
              activeAnimationObjects, currentObjects, comingSoonObjects, clickColliderEventController, off)
  BIND_METHODS(OnClick)
};

}  // namespace pelmora
