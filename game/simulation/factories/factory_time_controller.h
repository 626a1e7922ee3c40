#pragma once

#include "framework/vocabulary.h"
#include "game/progression/building_skins/per_skin.h"
#include "game/simulation/items/item_info.h"

namespace engine {
class Animator;
}

namespace pelmora {

class BuildingPlaceController;
class LimitedStorage;

/// Puts one product into its storage every building time, for as long as there is room. Its animator, which is the
/// present skin's or else the first below it, has the flag "IsActive" and the trigger "Add Item".
class FactoryTimeController : public Component {
 public:
  virtual void RequestMakingProduct();

  /// The product comes out. With `hasAddAnimation`, the "Add Item" clip ends by calling this.
  virtual void OnCreateItem();

 protected:
  void OnBound() override;
  void OnWake() override;
  void OnEnable() override { RequestMakingProduct(); }
  void OnFirstRun() override;
  void OnDisable() override { AbandonProduct(); }

  /// The product in the making starts again from the beginning.
  virtual void SetSkin();
  virtual bool CanCreateNewItem() const;
  virtual Routine StartCreatItem();
  virtual void OnEndCreateAnimation();

  Object& CreatePosition() const { return *ForSkin(createPositions, buildingSkinController); }

  PerSkin<Ref<Object>> createPositions;  ///< Where products appear.
  bool isActiveTask = false;             ///< A product is in the making.

 private:
  void Activate();
  void AbandonProduct();
  engine::Animator* FindAnimator() const;

  Ref<BuildingPlaceController> buildingPlaceController;
  OptionalRef<BuildingSkinController> buildingSkinController;
  bool hasAddAnimation = false;
  Asset<ItemInfo> itemInfo;
  Ref<LimitedStorage> finalStorage;

  Ref<engine::Animator> animator;
  RoutineHandle production;
  bool isActive = false;  ///< The building stands.

  BIND_FIELDS(buildingPlaceController, buildingSkinController, hasAddAnimation, itemInfo, finalStorage, createPositions)
  BIND_METHODS(OnCreateItem)
};

}  // namespace pelmora
